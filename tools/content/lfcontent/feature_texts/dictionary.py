"""Texts of the dictionary popups: the notice for a word without a meaning,
and the empty bonus-word list."""

GROUP = "Dictionary"

TEXTS = {
    "en": {
        "NoMeaning": "No meaning is available for this word.",
        "NoBonusWordsYet": "Words you spell from the letters that are not on the board are bonus words. Find some to fill this list!",
    },
    "de": {
        "NoMeaning": "Für dieses Wort ist keine Bedeutung verfügbar.",
        "NoBonusWordsYet": "Wörter aus den Buchstaben, die nicht im Rätsel stehen, sind Bonuswörter. Finde welche, um diese Liste zu füllen!",
    },
    "fr": {
        "NoMeaning": "Aucune définition n'est disponible pour ce mot.",
        "NoBonusWordsYet": "Les mots formés avec les lettres qui ne sont pas dans la grille sont des mots bonus. Trouvez-en pour remplir cette liste !",
    },
    "es": {
        "NoMeaning": "No hay ningún significado disponible para esta palabra.",
        "NoBonusWordsYet": "Las palabras que formes con las letras y que no están en el tablero son palabras extra. ¡Encuentra algunas para llenar esta lista!",
    },
    "it": {
        "NoMeaning": "Non è disponibile alcun significato per questa parola.",
        "NoBonusWordsYet": "Le parole che componi con le lettere e che non sono nello schema sono parole bonus. Trovane qualcuna per riempire questa lista!",
    },
    "nl": {
        "NoMeaning": "Voor dit woord is geen betekenis beschikbaar.",
        "NoBonusWordsYet": "Woorden die je met de letters maakt en die niet in de puzzel staan, zijn bonuswoorden. Vind er een paar om deze lijst te vullen!",
    },
    "da": {
        "NoMeaning": "Der findes ingen betydning for dette ord.",
        "NoBonusWordsYet": "Ord, du staver med bogstaverne, og som ikke står på pladen, er bonusord. Find nogle for at fylde listen!",
    },
    "pt": {
        "NoMeaning": "Não há nenhum significado disponível para esta palavra.",
        "NoBonusWordsYet": "As palavras que formas com as letras e que não estão no tabuleiro são palavras bónus. Encontra algumas para preencher esta lista!",
    },
    "pl": {
        "NoMeaning": "Dla tego słowa nie ma dostępnego znaczenia.",
        "NoBonusWordsYet": "Słowa ułożone z liter, których nie ma na planszy, to słowa bonusowe. Znajdź kilka, aby wypełnić tę listę!",
    },
    "se": {
        "NoMeaning": "Det finns ingen betydelse för det här ordet.",
        "NoBonusWordsYet": "Ord som du bildar av bokstäverna och som inte finns på brädet är bonusord. Hitta några för att fylla listan!",
    },
    "cs": {
        "NoMeaning": "Pro toto slovo není k dispozici žádný význam.",
        "NoBonusWordsYet": "Slova složená z písmen, která nejsou na hrací ploše, jsou bonusová slova. Najdi nějaká a zaplň tento seznam!",
    },
    "hu": {
        "NoMeaning": "Ehhez a szóhoz nem érhető el jelentés.",
        "NoBonusWordsYet": "A betűkből kirakott szavak, amelyek nincsenek a táblán, bónuszszavak. Találj néhányat, hogy megteljen ez a lista!",
    },
    "jp": {
        "NoMeaning": "この単語の意味はありません。",
        "NoBonusWordsYet": "文字で作れて盤面にない単語はボーナスワードです。見つけてこのリストを埋めましょう！",
    },
    "fi": {
        "NoMeaning": "Tälle sanalle ei ole saatavilla merkitystä.",
        "NoBonusWordsYet": "Kirjaimista muodostetut sanat, joita ei ole ruudukossa, ovat bonussanoja. Löydä niitä täyttääksesi tämän listan!",
    },
    "no": {
        "NoMeaning": "Det finnes ingen betydning for dette ordet.",
        "NoBonusWordsYet": "Ord du lager av bokstavene som ikke står på brettet, er bonusord. Finn noen for å fylle listen!",
    },
    "ru": {
        "NoMeaning": "Для этого слова нет значения.",
        "NoBonusWordsYet": "Слова из этих букв, которых нет на поле, — бонусные слова. Найдите несколько, чтобы заполнить этот список!",
    },
}
