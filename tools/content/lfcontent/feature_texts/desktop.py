"""Texts of the desktop game: the quit question on the home screen, the
screenshot notice and the keyboard's keys in the settings popup."""

GROUP = "Desktop"

TEXTS = {
    "en": {
        "QuitTitle": "Quit the game?",
        "QuitMessage": "Your progress is saved.",
        "QuitKeepPlaying": "KEEP PLAYING",
        "QuitConfirm": "QUIT",
        "ScreenshotSaved": "Screenshot saved: {0}",
        "KeyboardKeys": "Keyboard: type letters to pick them, Backspace takes one back, Enter sends "
                        "the word, Esc cancels it, Space shuffles, Tab gives a hint, F11 full screen, "
                        "F12 screenshot",
    },
    "de": {
        "QuitTitle": "Spiel beenden?",
        "QuitMessage": "Dein Fortschritt ist gespeichert.",
        "QuitKeepPlaying": "WEITERSPIELEN",
        "QuitConfirm": "BEENDEN",
        "ScreenshotSaved": "Bildschirmfoto gespeichert: {0}",
        "KeyboardKeys": "Tastatur: Buchstaben tippen wählt sie, die Rücktaste nimmt einen zurück, "
                        "Enter schickt das Wort ab, Esc verwirft es, die Leertaste mischt, Tab gibt "
                        "einen Tipp, F11 Vollbild, F12 Bildschirmfoto",
    },
    "fr": {
        "QuitTitle": "Quitter le jeu ?",
        "QuitMessage": "Ta progression est sauvegardée.",
        "QuitKeepPlaying": "CONTINUER",
        "QuitConfirm": "QUITTER",
        "ScreenshotSaved": "Capture d'écran enregistrée : {0}",
        "KeyboardKeys": "Clavier : tape les lettres pour les choisir, Retour arrière en retire une, "
                        "Entrée valide le mot, Échap l'annule, Espace mélange, Tab donne un indice, "
                        "F11 plein écran, F12 capture d'écran",
    },
    "es": {
        "QuitTitle": "¿Salir del juego?",
        "QuitMessage": "Tu progreso está guardado.",
        "QuitKeepPlaying": "SEGUIR",
        "QuitConfirm": "SALIR",
        "ScreenshotSaved": "Captura de pantalla guardada: {0}",
        "KeyboardKeys": "Teclado: escribe las letras para elegirlas, Retroceso quita una, Intro envía "
                        "la palabra, Esc la cancela, Espacio mezcla, Tab da una pista, F11 pantalla "
                        "completa, F12 captura de pantalla",
    },
    "it": {
        "QuitTitle": "Uscire dal gioco?",
        "QuitMessage": "I tuoi progressi sono salvati.",
        "QuitKeepPlaying": "CONTINUA",
        "QuitConfirm": "ESCI",
        "ScreenshotSaved": "Screenshot salvato: {0}",
        "KeyboardKeys": "Tastiera: digita le lettere per sceglierle, Backspace ne toglie una, Invio "
                        "conferma la parola, Esc la annulla, Spazio mescola, Tab dà un suggerimento, "
                        "F11 schermo intero, F12 screenshot",
    },
    "nl": {
        "QuitTitle": "Spel afsluiten?",
        "QuitMessage": "Je voortgang is opgeslagen.",
        "QuitKeepPlaying": "DOORSPELEN",
        "QuitConfirm": "AFSLUITEN",
        "ScreenshotSaved": "Schermafbeelding opgeslagen: {0}",
        "KeyboardKeys": "Toetsenbord: typ letters om ze te kiezen, Backspace haalt er een weg, Enter "
                        "verstuurt het woord, Esc annuleert het, spatie schudt, Tab geeft een hint, "
                        "F11 volledig scherm, F12 schermafbeelding",
    },
    "da": {
        "QuitTitle": "Afslut spillet?",
        "QuitMessage": "Dine fremskridt er gemt.",
        "QuitKeepPlaying": "SPIL VIDERE",
        "QuitConfirm": "AFSLUT",
        "ScreenshotSaved": "Skærmbillede gemt: {0}",
        "KeyboardKeys": "Tastatur: skriv bogstaver for at vælge dem, Backspace fjerner et, Enter "
                        "sender ordet, Esc annullerer det, mellemrum blander, Tab giver et hint, F11 "
                        "fuld skærm, F12 skærmbillede",
    },
    "pt": {
        "QuitTitle": "Sair do jogo?",
        "QuitMessage": "O teu progresso está guardado.",
        "QuitKeepPlaying": "CONTINUAR",
        "QuitConfirm": "SAIR",
        "ScreenshotSaved": "Captura de ecrã guardada: {0}",
        "KeyboardKeys": "Teclado: escreve as letras para as escolher, Retrocesso tira uma, Enter envia "
                        "a palavra, Esc cancela-a, Espaço baralha, Tab dá uma dica, F11 ecrã inteiro, "
                        "F12 captura de ecrã",
    },
    "pl": {
        "QuitTitle": "Zakończyć grę?",
        "QuitMessage": "Twoje postępy są zapisane.",
        "QuitKeepPlaying": "GRAJ DALEJ",
        "QuitConfirm": "WYJDŹ",
        "ScreenshotSaved": "Zrzut ekranu zapisany: {0}",
        "KeyboardKeys": "Klawiatura: wpisz litery, aby je wybrać, Backspace cofa jedną, Enter "
                        "zatwierdza słowo, Esc je anuluje, spacja miesza, Tab daje podpowiedź, F11 "
                        "pełny ekran, F12 zrzut ekranu",
    },
    "se": {
        "QuitTitle": "Avsluta spelet?",
        "QuitMessage": "Dina framsteg är sparade.",
        "QuitKeepPlaying": "SPELA VIDARE",
        "QuitConfirm": "AVSLUTA",
        "ScreenshotSaved": "Skärmbild sparad: {0}",
        "KeyboardKeys": "Tangentbord: skriv bokstäver för att välja dem, Backsteg tar bort en, Enter "
                        "skickar ordet, Esc avbryter det, mellanslag blandar, Tab ger en ledtråd, F11 "
                        "helskärm, F12 skärmbild",
    },
    "cs": {
        "QuitTitle": "Ukončit hru?",
        "QuitMessage": "Tvůj postup je uložen.",
        "QuitKeepPlaying": "HRÁT DÁL",
        "QuitConfirm": "UKONČIT",
        "ScreenshotSaved": "Snímek obrazovky uložen: {0}",
        "KeyboardKeys": "Klávesnice: písmena vybereš psaním, Backspace jedno vrátí, Enter odešle "
                        "slovo, Esc ho zruší, mezerník zamíchá, Tab dá nápovědu, F11 celá obrazovka, "
                        "F12 snímek obrazovky",
    },
    "hu": {
        "QuitTitle": "Kilépsz a játékból?",
        "QuitMessage": "Az előrehaladásod mentve van.",
        "QuitKeepPlaying": "FOLYTATOM",
        "QuitConfirm": "KILÉPÉS",
        "ScreenshotSaved": "Képernyőkép mentve: {0}",
        "KeyboardKeys": "Billentyűzet: a betűket gépeléssel választod ki, a Backspace egyet visszavesz, "
                        "az Enter beküldi a szót, az Esc elveti, a szóköz megkever, a Tab segítséget "
                        "ad, F11 teljes képernyő, F12 képernyőkép",
    },
    "jp": {
        "QuitTitle": "ゲームを終了しますか？",
        "QuitMessage": "進行状況は保存されています。",
        "QuitKeepPlaying": "続ける",
        "QuitConfirm": "終了",
        "ScreenshotSaved": "スクリーンショットを保存しました：{0}",
        "KeyboardKeys": "キーボード：文字を入力して選ぶ（ローマ字でも可）、Backspaceで1文字戻す、"
                        "Enterで決定、Escで取り消し、スペースでシャッフル、Tabでヒント、"
                        "F11で全画面、F12でスクリーンショット",
    },
    "fi": {
        "QuitTitle": "Lopetetaanko peli?",
        "QuitMessage": "Edistymisesi on tallennettu.",
        "QuitKeepPlaying": "JATKA",
        "QuitConfirm": "LOPETA",
        "ScreenshotSaved": "Kuvakaappaus tallennettu: {0}",
        "KeyboardKeys": "Näppäimistö: valitse kirjaimet kirjoittamalla, askelpalautin poistaa yhden, "
                        "Enter lähettää sanan, Esc peruu sen, välilyönti sekoittaa, Tab antaa vihjeen, "
                        "F11 koko näyttö, F12 kuvakaappaus",
    },
    "no": {
        "QuitTitle": "Avslutte spillet?",
        "QuitMessage": "Fremgangen din er lagret.",
        "QuitKeepPlaying": "SPILL VIDERE",
        "QuitConfirm": "AVSLUTT",
        "ScreenshotSaved": "Skjermbilde lagret: {0}",
        "KeyboardKeys": "Tastatur: skriv bokstaver for å velge dem, Backspace tar bort én, Enter "
                        "sender ordet, Esc avbryter det, mellomrom stokker, Tab gir et hint, F11 "
                        "fullskjerm, F12 skjermbilde",
    },
    "ru": {
        "QuitTitle": "Выйти из игры?",
        "QuitMessage": "Ваш прогресс сохранён.",
        "QuitKeepPlaying": "ИГРАТЬ ДАЛЬШЕ",
        "QuitConfirm": "ВЫЙТИ",
        "ScreenshotSaved": "Снимок экрана сохранён: {0}",
        "KeyboardKeys": "Клавиатура: набирайте буквы, чтобы выбрать их, Backspace убирает одну, Enter "
                        "отправляет слово, Esc отменяет его, пробел перемешивает, Tab даёт подсказку, "
                        "F11 полный экран, F12 снимок экрана",
    },
}
