"""Texts of the desktop game: the quit question on the home screen, the
screenshot notice, the keyboard's keys, the About panel and the reset of
progress in the settings popup."""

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
        "About": "About",
        "ResetProgress": "Reset progress",
        "ResetQuestion": "Reset all progress? The levels, coins, stars and daily challenges of every language are lost; the settings stay. The game then starts afresh.",
        "OK": "OK",
        "Cancel": "Cancel",
        "Help": "How to play",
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
        "About": "Über",
        "ResetProgress": "Fortschritt zurücksetzen",
        "ResetQuestion": "Den ganzen Fortschritt zurücksetzen? Level, Münzen, Sterne und Tagesrätsel aller Sprachen gehen verloren; die Einstellungen bleiben. Danach beginnt das Spiel von vorn.",
        "OK": "OK",
        "Cancel": "Abbrechen",
        "Help": "Spielanleitung",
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
        "About": "À propos",
        "ResetProgress": "Réinitialiser",
        "ResetQuestion": "Réinitialiser toute la progression ? Les niveaux, pièces, étoiles et défis du jour de toutes les langues seront perdus ; les réglages restent. Le jeu recommence ensuite depuis le début.",
        "OK": "OK",
        "Cancel": "Annuler",
        "Help": "Comment jouer",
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
        "About": "Acerca de",
        "ResetProgress": "Reiniciar progreso",
        "ResetQuestion": "¿Reiniciar todo el progreso? Se perderán los niveles, monedas, estrellas y desafíos diarios de todos los idiomas; los ajustes se conservan. Luego el juego empieza de nuevo.",
        "OK": "Aceptar",
        "Cancel": "Cancelar",
        "Help": "Cómo jugar",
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
        "About": "Informazioni",
        "ResetProgress": "Azzera progressi",
        "ResetQuestion": "Azzerare tutti i progressi? Livelli, monete, stelle e sfide giornaliere di tutte le lingue andranno persi; le impostazioni restano. Poi il gioco ricomincia da capo.",
        "OK": "OK",
        "Cancel": "Annulla",
        "Help": "Come si gioca",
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
        "About": "Over",
        "ResetProgress": "Voortgang wissen",
        "ResetQuestion": "Alle voortgang wissen? De levels, munten, sterren en dagelijkse uitdagingen van alle talen gaan verloren; de instellingen blijven. Daarna begint het spel opnieuw.",
        "OK": "OK",
        "Cancel": "Annuleren",
        "Help": "Zo speel je",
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
        "About": "Om",
        "ResetProgress": "Nulstil fremskridt",
        "ResetQuestion": "Nulstil alt fremskridt? Baner, mønter, stjerner og daglige udfordringer på alle sprog går tabt; indstillingerne bliver. Derefter starter spillet forfra.",
        "OK": "OK",
        "Cancel": "Annuller",
        "Help": "Sådan spiller du",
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
        "About": "Sobre",
        "ResetProgress": "Repor progresso",
        "ResetQuestion": "Repor todo o progresso? Os níveis, moedas, estrelas e desafios diários de todas as línguas perdem-se; as definições ficam. Depois o jogo recomeça do início.",
        "OK": "OK",
        "Cancel": "Cancelar",
        "Help": "Como jogar",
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
        "About": "O grze",
        "ResetProgress": "Wyzeruj postępy",
        "ResetQuestion": "Wyzerować wszystkie postępy? Poziomy, monety, gwiazdki i wyzwania dnia we wszystkich językach przepadną; ustawienia zostaną. Potem gra zacznie się od nowa.",
        "OK": "OK",
        "Cancel": "Anuluj",
        "Help": "Jak grać",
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
        "About": "Om",
        "ResetProgress": "Återställ framsteg",
        "ResetQuestion": "Återställa alla framsteg? Nivåer, mynt, stjärnor och dagliga utmaningar på alla språk går förlorade; inställningarna finns kvar. Sedan börjar spelet om från början.",
        "OK": "OK",
        "Cancel": "Avbryt",
        "Help": "Så spelar du",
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
        "About": "O hře",
        "ResetProgress": "Vynulovat postup",
        "ResetQuestion": "Vynulovat celý postup? Úrovně, mince, hvězdy a denní výzvy ve všech jazycích se ztratí; nastavení zůstane. Poté hra začne znovu od začátku.",
        "OK": "OK",
        "Cancel": "Zrušit",
        "Help": "Jak hrát",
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
        "About": "Névjegy",
        "ResetProgress": "Előrehaladás törlése",
        "ResetQuestion": "Törlöd a teljes előrehaladást? Minden nyelv szintjei, érméi, csillagai és napi kihívásai elvesznek; a beállítások megmaradnak. Ezután a játék elölről kezdődik.",
        "OK": "OK",
        "Cancel": "Mégse",
        "Help": "Játékszabály",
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
        "About": "このゲームについて",
        "ResetProgress": "進行状況をリセット",
        "ResetQuestion": "すべての進行状況をリセットしますか？全言語のレベル、コイン、スター、デイリーチャレンジが消えます。設定はそのまま残ります。その後、ゲームは最初から始まります。",
        "OK": "OK",
        "Cancel": "キャンセル",
        "Help": "遊び方",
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
        "About": "Tietoja",
        "ResetProgress": "Nollaa edistyminen",
        "ResetQuestion": "Nollataanko kaikki edistyminen? Kaikkien kielten tasot, kolikot, tähdet ja päivän haasteet menetetään; asetukset säilyvät. Sen jälkeen peli alkaa alusta.",
        "OK": "OK",
        "Cancel": "Peruuta",
        "Help": "Näin pelaat",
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
        "About": "Om",
        "ResetProgress": "Nullstill fremgang",
        "ResetQuestion": "Nullstille all fremgang? Nivåer, mynter, stjerner og daglige utfordringer på alle språk går tapt; innstillingene beholdes. Deretter starter spillet på nytt.",
        "OK": "OK",
        "Cancel": "Avbryt",
        "Help": "Slik spiller du",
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
        "About": "Об игре",
        "ResetProgress": "Сбросить прогресс",
        "ResetQuestion": "Сбросить весь прогресс? Уровни, монеты, звёзды и ежедневные задания на всех языках будут потеряны; настройки сохранятся. Затем игра начнётся заново.",
        "OK": "ОК",
        "Cancel": "Отмена",
        "Help": "Как играть",
    },
}
