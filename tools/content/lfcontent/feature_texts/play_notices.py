"""Notices of the play flow: the completion's clue note, and the notice shown
when the language's level list is empty."""

GROUP = "PlayNotices"

_KEYS = ["CLUE_DONE", "NoLevels"]

_TEXTS = {
    "en": ["All clues solved", "No puzzles in this language yet. Choose another language in Settings."],
    "de": ["Alle Hinweise gelöst", "In dieser Sprache gibt es noch keine Rätsel. Wähle in den Einstellungen eine andere Sprache."],
    "fr": ["Tous les indices résolus", "Aucun puzzle dans cette langue pour l'instant. Choisissez une autre langue dans les réglages."],
    "es": ["Todas las pistas resueltas", "Aún no hay puzles en este idioma. Elige otro idioma en Ajustes."],
    "it": ["Tutti gli indizi risolti", "Ancora nessun puzzle in questa lingua. Scegli un'altra lingua nelle Impostazioni."],
    "nl": ["Alle hints opgelost", "Nog geen puzzels in deze taal. Kies een andere taal in Instellingen."],
    "da": ["Alle ledetråde løst", "Der er endnu ingen opgaver på dette sprog. Vælg et andet sprog under Indstillinger."],
    "pt": ["Todas as pistas resolvidas", "Ainda não há quebra-cabeças neste idioma. Escolha outro idioma nas Definições."],
    "pl": ["Wszystkie wskazówki rozwiązane", "W tym języku nie ma jeszcze łamigłówek. Wybierz inny język w Ustawieniach."],
    "se": ["Alla ledtrådar lösta", "Inga pussel på det här språket än. Välj ett annat språk i Inställningar."],
    "cs": ["Všechny nápovědy vyřešeny", "V tomto jazyce zatím nejsou žádné hádanky. Vyberte jiný jazyk v Nastavení."],
    "hu": ["Minden kulcs megfejtve", "Ezen a nyelven még nincsenek rejtvények. Válassz másik nyelvet a Beállításokban."],
    "jp": ["すべてのヒントを解きました", "この言語のパズルはまだありません。設定で別の言語を選んでください。"],
    "fi": ["Kaikki vihjeet ratkaistu", "Tällä kielellä ei ole vielä pulmia. Valitse toinen kieli asetuksista."],
    "no": ["Alle hint løst", "Ingen oppgaver på dette språket ennå. Velg et annet språk i Innstillinger."],
    "ru": ["Все подсказки разгаданы", "На этом языке пока нет головоломок. Выберите другой язык в настройках."],
}

TEXTS = {code: dict(zip(_KEYS, values)) for code, values in _TEXTS.items()}
