"""Texts of the daily challenge: the calendar's weekday initials (Sunday
first, seven names joined with ","), and the daily gift popup."""

GROUP = "Daily"

TEXTS = {
    "en": {
        "DailyWeekdays": "S,M,T,W,T,F,S",
        "DailyGift": "DAILY GIFT",
        "DailyPickGift": "Pick a gift box!",
        "DailyCollect": "COLLECT",
        "DailyDouble": "x2",
    },
    "de": {
        "DailyWeekdays": "So,Mo,Di,Mi,Do,Fr,Sa",
        "DailyGift": "TAGESGESCHENK",
        "DailyPickGift": "Wähle ein Geschenk!",
        "DailyCollect": "EINSAMMELN",
        "DailyDouble": "x2",
    },
    "fr": {
        "DailyWeekdays": "D,L,M,M,J,V,S",
        "DailyGift": "CADEAU DU JOUR",
        "DailyPickGift": "Choisis un cadeau !",
        "DailyCollect": "RÉCUPÉRER",
        "DailyDouble": "x2",
    },
    "es": {
        "DailyWeekdays": "D,L,M,X,J,V,S",
        "DailyGift": "REGALO DIARIO",
        "DailyPickGift": "¡Elige un regalo!",
        "DailyCollect": "RECOGER",
        "DailyDouble": "x2",
    },
    "it": {
        "DailyWeekdays": "D,L,M,M,G,V,S",
        "DailyGift": "REGALO DEL GIORNO",
        "DailyPickGift": "Scegli un regalo!",
        "DailyCollect": "RITIRA",
        "DailyDouble": "x2",
    },
    "nl": {
        "DailyWeekdays": "Zo,Ma,Di,Wo,Do,Vr,Za",
        "DailyGift": "DAGCADEAU",
        "DailyPickGift": "Kies een cadeau!",
        "DailyCollect": "OPHALEN",
        "DailyDouble": "x2",
    },
    "da": {
        "DailyWeekdays": "S,M,T,O,T,F,L",
        "DailyGift": "DAGENS GAVE",
        "DailyPickGift": "Vælg en gave!",
        "DailyCollect": "HENT",
        "DailyDouble": "x2",
    },
    "pt": {
        "DailyWeekdays": "D,S,T,Q,Q,S,S",
        "DailyGift": "PRESENTE DIÁRIO",
        "DailyPickGift": "Escolhe um presente!",
        "DailyCollect": "RECOLHER",
        "DailyDouble": "x2",
    },
    "pl": {
        "DailyWeekdays": "Nd,Pn,Wt,Śr,Cz,Pt,So",
        "DailyGift": "DZIENNY PREZENT",
        "DailyPickGift": "Wybierz prezent!",
        "DailyCollect": "ODBIERZ",
        "DailyDouble": "x2",
    },
    "se": {
        "DailyWeekdays": "S,M,T,O,T,F,L",
        "DailyGift": "DAGENS GÅVA",
        "DailyPickGift": "Välj en present!",
        "DailyCollect": "HÄMTA",
        "DailyDouble": "x2",
    },
    "cs": {
        "DailyWeekdays": "Ne,Po,Út,St,Čt,Pá,So",
        "DailyGift": "DENNÍ DÁREK",
        "DailyPickGift": "Vyber si dárek!",
        "DailyCollect": "VYZVEDNOUT",
        "DailyDouble": "x2",
    },
    "hu": {
        "DailyWeekdays": "V,H,K,Sze,Cs,P,Szo",
        "DailyGift": "NAPI AJÁNDÉK",
        "DailyPickGift": "Válassz egy ajándékot!",
        "DailyCollect": "BEGYŰJTÉS",
        "DailyDouble": "x2",
    },
    "jp": {
        "DailyWeekdays": "日,月,火,水,木,金,土",
        "DailyGift": "デイリーギフト",
        "DailyPickGift": "ギフトボックスを選んでね！",
        "DailyCollect": "受け取る",
        "DailyDouble": "x2",
    },
    "fi": {
        "DailyWeekdays": "Su,Ma,Ti,Ke,To,Pe,La",
        "DailyGift": "PÄIVÄN LAHJA",
        "DailyPickGift": "Valitse lahja!",
        "DailyCollect": "LUNASTA",
        "DailyDouble": "x2",
    },
    "no": {
        "DailyWeekdays": "S,M,T,O,T,F,L",
        "DailyGift": "DAGENS GAVE",
        "DailyPickGift": "Velg en gave!",
        "DailyCollect": "HENT",
        "DailyDouble": "x2",
    },
    "ru": {
        "DailyWeekdays": "Вс,Пн,Вт,Ср,Чт,Пт,Сб",
        "DailyGift": "ЕЖЕДНЕВНЫЙ ПОДАРОК",
        "DailyPickGift": "Выбери подарок!",
        "DailyCollect": "ЗАБРАТЬ",
        "DailyDouble": "x2",
    },
}
