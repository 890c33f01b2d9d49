"""Texts of the coin store, the on-sale offer and the free-coins panel."""

GROUP = "Store"

_KEYS = ["NeedMoreCoins", "Coins", "NoAds", "SpecialOffer", "WatchVideo"]

_TEXTS = {
    "en": ["Not enough coins! Get more here:", "Coins", "No Ads", "SPECIAL OFFER", "Watch"],
    "de": ["Nicht genug Münzen! Hier gibt es mehr:", "Münzen", "Keine Werbung", "SONDERANGEBOT", "Ansehen"],
    "fr": ["Pas assez de pièces ! Obtenez-en ici :", "pièces", "Sans pub", "OFFRE SPÉCIALE", "Regarder"],
    "es": ["¡No tienes suficientes monedas! Consigue más aquí:", "monedas", "Sin anuncios", "OFERTA ESPECIAL", "Ver"],
    "it": ["Monete insufficienti! Prendine altre qui:", "monete", "Niente pubblicità", "OFFERTA SPECIALE", "Guarda"],
    "nl": ["Niet genoeg munten! Haal er hier meer:", "munten", "Geen advertenties", "SPECIALE AANBIEDING", "Bekijken"],
    "da": ["Ikke nok mønter! Få flere her:", "mønter", "Ingen reklamer", "SÆRTILBUD", "Se"],
    "pt": ["Moedas insuficientes! Obtenha mais aqui:", "moedas", "Sem anúncios", "OFERTA ESPECIAL", "Ver"],
    "pl": ["Za mało monet! Zdobądź więcej tutaj:", "monet", "Bez reklam", "OFERTA SPECJALNA", "Obejrzyj"],
    "se": ["Inte tillräckligt med mynt! Skaffa fler här:", "mynt", "Inga annonser", "SPECIALERBJUDANDE", "Titta"],
    "cs": ["Nedostatek mincí! Získejte další zde:", "mincí", "Bez reklam", "SPECIÁLNÍ NABÍDKA", "Sledovat"],
    "hu": ["Nincs elég érméd! Itt szerezhetsz többet:", "érme", "Reklámok nélkül", "KÜLÖNLEGES AJÁNLAT", "Megnézem"],
    "jp": ["コインが足りません！ここで手に入れよう：", "コイン", "広告なし", "特別オファー", "視聴する"],
    "fi": ["Kolikot eivät riitä! Hanki lisää täältä:", "kolikkoa", "Ei mainoksia", "ERIKOISTARJOUS", "Katso"],
    "no": ["Ikke nok mynter! Få flere her:", "mynter", "Ingen reklame", "SPESIALTILBUD", "Se"],
    "ru": ["Не хватает монет! Получите больше здесь:", "монет", "Без рекламы", "СПЕЦИАЛЬНОЕ ПРЕДЛОЖЕНИЕ", "Смотреть"],
}

TEXTS = {code: dict(zip(_KEYS, values)) for code, values in _TEXTS.items()}
