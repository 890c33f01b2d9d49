"""Texts of the first-play guides and their buttons: the note after the
first finished series, the ad-removal offer after the first advert, and the
buttons that close a guide or lead on from it."""

GROUP = "Guides"

_KEYS = ["GuideGotIt", "GuideGo", "FinishSeriesGuide", "RemoveAdGuide"]

_TEXTS = {
    "en": ["Got it", "GO", "Well done! The next set of puzzles is open.",
           "Tired of adverts? Remove them for good in the shop."],
    "de": ["Verstanden", "LOS", "Gut gemacht! Die nächste Rätselreihe ist offen.",
           "Genug von Werbung? Entferne sie im Shop für immer."],
    "fr": ["Compris", "GO", "Bravo ! La série de puzzles suivante est ouverte.",
           "Marre des publicités ? Supprimez-les pour de bon dans la boutique."],
    "es": ["Entendido", "VAMOS", "¡Bien hecho! La siguiente serie de puzles está abierta.",
           "¿Cansado de los anuncios? Elimínalos para siempre en la tienda."],
    "it": ["Ho capito", "VAI", "Ben fatto! La prossima serie di puzzle è aperta.",
           "Stanco delle pubblicità? Rimuovile per sempre nel negozio."],
    "nl": ["Begrepen", "GA", "Goed gedaan! De volgende reeks puzzels is open.",
           "Genoeg van advertenties? Verwijder ze voorgoed in de winkel."],
    "da": ["Forstået", "KOM IGANG", "Godt klaret! Den næste række opgaver er åben.",
           "Træt af reklamer? Fjern dem for altid i butikken."],
    "pt": ["Percebi", "VAMOS", "Muito bem! A próxima série de quebra-cabeças está aberta.",
           "Cansado de anúncios? Remova-os de vez na loja."],
    "pl": ["Rozumiem", "DALEJ", "Brawo! Kolejna seria łamigłówek jest otwarta.",
           "Masz dość reklam? Usuń je na zawsze w sklepie."],
    "se": ["Uppfattat", "KÖR", "Bra jobbat! Nästa serie pussel är öppen.",
           "Trött på reklam? Ta bort den för gott i butiken."],
    "cs": ["Rozumím", "JDEME", "Výborně! Další série hádanek je otevřená.",
           "Už vás nebaví reklamy? Odstraňte je navždy v obchodě."],
    "hu": ["Értem", "MEHET", "Szép munka! A következő rejtvénysorozat megnyílt.",
           "Eleged van a reklámokból? Távolítsd el őket végleg a boltban."],
    "jp": ["わかった", "すすむ", "よくできました！次のパズルのセットが開きました。",
           "広告にうんざり？ショップでずっと非表示にできます。"],
    "fi": ["Selvä", "MENOKSI", "Hienoa! Seuraava pulmasarja on auki.",
           "Kyllästyttävätkö mainokset? Poista ne lopullisesti kaupasta."],
    "no": ["Skjønner", "KJØR", "Bra jobbet! Neste serie med oppgaver er åpen.",
           "Lei av reklame? Fjern den for godt i butikken."],
    "ru": ["Понятно", "ВПЕРЁД", "Отлично! Следующая серия головоломок открыта.",
           "Надоела реклама? Уберите её навсегда в магазине."],
}

TEXTS = {code: dict(zip(_KEYS, values)) for code, values in _TEXTS.items()}
