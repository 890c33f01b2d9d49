"""The built-in default of the remote configuration record ("Data/ws_config")."""

from .texts import KEYS, TEXTS

# Order of the per-language texts of the update popup.
POPUP_KEYS = [("US", "en"), ("DE", "de"), ("FR", "fr"), ("IT", "it"), ("ES", "es"),
              ("DK", "da"), ("NL", "nl"), ("PT", "pt"), ("PL", "pl"), ("SE", "se"),
              ("HU", "hu"), ("CZ", "cs"), ("NO", "no"), ("FI", "fi"), ("RU", "ru"),
              ("JP", "jp")]

UPDATE_TITLE = {
    "en": "New version", "de": "Neue Version", "fr": "Nouvelle version", "it": "Nuova versione",
    "es": "Nueva versión", "da": "Ny version", "nl": "Nieuwe versie", "pt": "Nova versão",
    "pl": "Nowa wersja", "se": "Ny version", "hu": "Új verzió", "cs": "Nová verze",
    "no": "Ny versjon", "fi": "Uusi versio", "ru": "Новая версия", "jp": "新しいバージョン",
}
UPDATE_CONTENT = {
    "en": "A new version with more puzzles is ready. Update now!",
    "de": "Eine neue Version mit mehr Rätseln ist da. Jetzt aktualisieren!",
    "fr": "Une nouvelle version avec plus de puzzles est prête. Mettez à jour !",
    "it": "È pronta una nuova versione con più puzzle. Aggiorna ora!",
    "es": "Hay una nueva versión con más puzles. ¡Actualiza ya!",
    "da": "En ny version med flere opgaver er klar. Opdater nu!",
    "nl": "Er is een nieuwe versie met meer puzzels. Werk nu bij!",
    "pt": "Há uma nova versão com mais puzzles. Atualize já!",
    "pl": "Nowa wersja z większą liczbą łamigłówek jest gotowa. Zaktualizuj teraz!",
    "se": "En ny version med fler pussel är klar. Uppdatera nu!",
    "hu": "Elkészült egy új verzió még több rejtvénnyel. Frissíts most!",
    "cs": "Je připravena nová verze s dalšími hádankami. Aktualizujte hned!",
    "no": "En ny versjon med flere oppgaver er klar. Oppdater nå!",
    "fi": "Uusi versio, jossa on lisää tehtäviä, on valmis. Päivitä nyt!",
    "ru": "Готова новая версия с новыми головоломками. Обновите сейчас!",
    "jp": "パズルが増えた新しいバージョンがあります。今すぐアップデート!",
}
UPDATE_BUTTON = {
    "en": "UPDATE", "de": "AKTUALISIEREN", "fr": "METTRE À JOUR", "it": "AGGIORNA",
    "es": "ACTUALIZAR", "da": "OPDATER", "nl": "BIJWERKEN", "pt": "ATUALIZAR",
    "pl": "AKTUALIZUJ", "se": "UPPDATERA", "hu": "FRISSÍTÉS", "cs": "AKTUALIZOVAT",
    "no": "OPPDATER", "fi": "PÄIVITÄ", "ru": "ОБНОВИТЬ", "jp": "アップデート",
}


def _per_language(table):
    return {key: table[code] for key, code in POPUP_KEYS}


def ws_config():
    """The economy: a new player can pay for four hints; a bonus word pays 2 coins,
    a star letter 5, a finished series 50, a rewarded video 25."""
    en = dict(zip(KEYS, TEXTS["en"]))
    return {
        "init_coins": 200,
        "hint_coins": 50,
        "bonus_coins": 2,
        "star_coins": 5,
        "video_reward_coins": 25,
        "chapter_reward_coins": 50,
        "brilliance_number": [1, 2, 3, 4, 5, 6, 8, 10],
        "review_level": [10, 30, 80],
        "daily_reward": [
            {"type": "coins", "count": 20, "prob": 40},
            {"type": "coins", "count": 50, "prob": 25},
            {"type": "coins", "count": 100, "prob": 10},
            {"type": "half_price", "count": 30, "prob": 25},
        ],
        "full_ads": {"after_level": 8, "time_restrict": 90, "every_level": 3},
        "banner_ads": {"after_level": 5},
        "notification": [
            {"after_day": 1, "content": en["NotificationContent1"]},
            {"after_day": 2, "content": en["NotificationContent2"]},
            {"after_day": 3, "content": en["NotificationContent3"]},
            {"after_day": 7, "content": en["NotificationContent4"]},
        ],
        "special_offer": {
            "popup_in_launch": [
                {"days": [5, 6, 7], "timespan": [18, 23], "prob": 0.3},
                {"days": [1, 2, 3, 4], "timespan": [19, 22], "prob": 0.15},
            ],
            "popup_in_game": {"coins_less_than": 50, "last_x_levels": [10, 30, 60, 100]},
        },
        "Update": {
            "Popup": {
                "Title": _per_language(UPDATE_TITLE),
                "Content": _per_language(UPDATE_CONTENT),
                "Button": _per_language(UPDATE_BUTTON),
            },
            # No shipped version is listed, so the default never asks for an update.
            "Type": [{"RemindTimes": 0, "RemindVersion": "9"}],
            "Current_Version": 10,
            "NewAppID": "org.quillmaze.puzzle",
        },
    }


def check(cfg, rep):
    need = ["init_coins", "hint_coins", "bonus_coins", "star_coins", "video_reward_coins",
            "chapter_reward_coins", "brilliance_number", "review_level", "daily_reward",
            "full_ads", "banner_ads", "notification", "special_offer", "Update"]
    for k in need:
        if k not in cfg:
            rep.add("ws_config", f"no {k}")
    if rep.problems:
        return
    if cfg["init_coins"] < 3 * cfg["hint_coins"]:
        rep.add("ws_config", "a new player cannot afford three hints")
    if cfg["chapter_reward_coins"] <= cfg["bonus_coins"]:
        rep.add("ws_config", "a series pays no more than a bonus word")
    if len(cfg["notification"]) < 4:
        rep.add("ws_config", "fewer than four notification entries")
    if not cfg["brilliance_number"]:
        rep.add("ws_config", "no brilliance_number entry")
    for item in cfg["daily_reward"]:
        if set(item) != {"type", "count", "prob"}:
            rep.add("ws_config", f"daily_reward entry {item}")
    for part in ("Title", "Content", "Button"):
        if [k for k, _ in POPUP_KEYS] != list(cfg["Update"]["Popup"][part]):
            rep.add("ws_config", f"Update.Popup.{part} lacks languages")
