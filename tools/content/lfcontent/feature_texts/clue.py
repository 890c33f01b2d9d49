"""Texts of the clue mode: the home screen's mode button, the clue
dictionary page, and the two card-exchange guides. The clue levels are
English, but the button and the page name themselves in every language."""

GROUP = "Clue"

_KEYS = ["ClueModeOn", "ClueModeOff", "ClueDictionary", "ClueDictionaryEmpty",
         "ExchangeGuide1", "ExchangeGuide2"]

_TEXTS = {
    "en": ["CLUES: ON", "CLUES: OFF", "Clues", "The words you find show here with their clues.",
           "Tap the cards to change the clue.", "Or tap a square of another word."],
    "de": ["HINWEISE: AN", "HINWEISE: AUS", "Hinweise", "Die gefundenen Wörter stehen hier mit ihren Hinweisen.",
           "Tippe auf die Karten, um den Hinweis zu wechseln.", "Oder tippe auf ein Feld eines anderen Wortes."],
    "fr": ["INDICES : OUI", "INDICES : NON", "Indices", "Les mots trouvés s'affichent ici avec leurs indices.",
           "Touchez les cartes pour changer d'indice.", "Ou touchez une case d'un autre mot."],
    "es": ["PISTAS: SÍ", "PISTAS: NO", "Pistas", "Las palabras que encuentres aparecen aquí con sus pistas.",
           "Toca las cartas para cambiar la pista.", "O toca una casilla de otra palabra."],
    "it": ["INDIZI: SÌ", "INDIZI: NO", "Indizi", "Le parole trovate compaiono qui con i loro indizi.",
           "Tocca le carte per cambiare indizio.", "Oppure tocca una casella di un'altra parola."],
    "nl": ["HINTS: AAN", "HINTS: UIT", "Hints", "De woorden die je vindt staan hier met hun hints.",
           "Tik op de kaarten om van hint te wisselen.", "Of tik op een vakje van een ander woord."],
    "da": ["LEDETRÅDE: TIL", "LEDETRÅDE: FRA", "Ledetråde", "De ord, du finder, står her med deres ledetråde.",
           "Tryk på kortene for at skifte ledetråd.", "Eller tryk på et felt i et andet ord."],
    "pt": ["PISTAS: SIM", "PISTAS: NÃO", "Pistas", "As palavras que encontrar aparecem aqui com as suas pistas.",
           "Toque nas cartas para mudar de pista.", "Ou toque numa casa de outra palavra."],
    "pl": ["WSKAZÓWKI: WŁ.", "WSKAZÓWKI: WYŁ.", "Wskazówki", "Znalezione słowa pojawią się tu ze swoimi wskazówkami.",
           "Dotknij kart, aby zmienić wskazówkę.", "Albo dotknij pola innego słowa."],
    "se": ["LEDTRÅDAR: PÅ", "LEDTRÅDAR: AV", "Ledtrådar", "Orden du hittar visas här med sina ledtrådar.",
           "Tryck på korten för att byta ledtråd.", "Eller tryck på en ruta i ett annat ord."],
    "cs": ["NÁPOVĚDY: ZAP", "NÁPOVĚDY: VYP", "Nápovědy", "Nalezená slova se tu zobrazí se svými nápovědami.",
           "Klepnutím na karty změníte nápovědu.", "Nebo klepněte na políčko jiného slova."],
    "hu": ["KULCSOK: BE", "KULCSOK: KI", "Kulcsok", "A megtalált szavak itt jelennek meg a kulcsukkal.",
           "Koppints a kártyákra a kulcs cseréjéhez.", "Vagy koppints egy másik szó egyik mezőjére."],
    "jp": ["ヒント: オン", "ヒント: オフ", "ヒント", "見つけた単語がヒントと一緒にここに表示されます。",
           "カードをタップしてヒントを切り替えよう。", "または別の単語のマスをタップしよう。"],
    "fi": ["VIHJEET: PÄÄLLÄ", "VIHJEET: POIS", "Vihjeet", "Löytämäsi sanat näkyvät tässä vihjeineen.",
           "Vaihda vihjettä napauttamalla kortteja.", "Tai napauta toisen sanan ruutua."],
    "no": ["HINT: PÅ", "HINT: AV", "Hint", "Ordene du finner, vises her med hintene sine.",
           "Trykk på kortene for å bytte hint.", "Eller trykk på en rute i et annet ord."],
    "ru": ["ПОДСКАЗКИ: ВКЛ", "ПОДСКАЗКИ: ВЫКЛ", "Подсказки", "Найденные слова появятся здесь вместе с подсказками.",
           "Нажмите на карточки, чтобы сменить подсказку.", "Или нажмите на клетку другого слова."],
}

TEXTS = {code: dict(zip(_KEYS, values)) for code, values in _TEXTS.items()}
