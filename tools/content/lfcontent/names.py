"""Series and chapter names per language. Series are named after their background
picture (the theme's background words); chapters after the landscape their series
share."""

# Background words in series order, grouped by chapter. The theme knows exactly
# these names (picture "bg/" + word, file word + ".jpg").
CHAPTER_BACKGROUNDS = [
    ["RISE", "GROW", "SHINE", "DEW", "FLOW", "FOG"],
    ["PINE", "LIFE", "BARK", "THICK", "WILD", "COVER"],
    ["ARCH", "CLIFF", "WIND", "RAVINE", "PASS", "PILLAR"],
    ["CLOUD", "RAYS", "DUSK", "SUN", "VIVID", "RED"],
    ["SHORE", "FROND", "PALM", "BEACH", "COAST", "CREST"],
    ["FJORD", "CLIMB", "SCALE", "PEAK", "FALL", "FIELD"],
    ["FROST", "CHILL", "BITE", "FLAKE", "WHITE"],
    ["BLOOM", "PETAL", "LILY", "SEED", "VINE", "LUSH", "GREEN"],
]
BACKGROUNDS = [b for chapter in CHAPTER_BACKGROUNDS for b in chapter]

# One line per language: the 48 series names in BACKGROUNDS order, "|"-separated.
SERIES = {
    "en": "Rise|Grow|Shine|Dew|Flow|Fog|Pine|Life|Bark|Thick|Wild|Cover|Arch|Cliff|Wind|Ravine|Pass|Pillar|Cloud|Rays|Dusk|Sun|Vivid|Red|Shore|Frond|Palm|Beach|Coast|Crest|Fjord|Climb|Scale|Peak|Fall|Field|Frost|Chill|Bite|Flake|White|Bloom|Petal|Lily|Seed|Vine|Lush|Green",
    "de": "Aufgang|Wachstum|Glanz|Tau|Strömung|Nebel|Kiefer|Leben|Rinde|Dickicht|Wildnis|Deckung|Bogen|Klippe|Wind|Schlucht|Pass|Säule|Wolke|Strahlen|Dämmerung|Sonne|Farbenfroh|Rot|Ufer|Farnwedel|Palme|Strand|Küste|Kamm|Fjord|Aufstieg|Kletterei|Gipfel|Wasserfall|Feld|Frost|Kühle|Frostbiss|Flocke|Weiß|Blüte|Blütenblatt|Lilie|Samen|Ranke|Üppig|Grün",
    "fr": "Lever|Croissance|Éclat|Rosée|Courant|Brume|Pin|Vie|Écorce|Fourré|Sauvage|Couvert|Arche|Falaise|Vent|Ravin|Col|Pilier|Nuage|Rayons|Crépuscule|Soleil|Vif|Rouge|Rivage|Fronde|Palmier|Plage|Côte|Crête|Fjord|Ascension|Escalade|Sommet|Cascade|Champ|Givre|Fraîcheur|Morsure|Flocon|Blanc|Floraison|Pétale|Lys|Graine|Vigne|Luxuriance|Vert",
    "es": "Alba|Crecer|Brillo|Rocío|Corriente|Niebla|Pino|Vida|Corteza|Espesura|Salvaje|Refugio|Arco|Acantilado|Viento|Barranco|Paso|Pilar|Nube|Rayos|Anochecer|Sol|Vivo|Rojo|Orilla|Fronda|Palmera|Playa|Costa|Cresta|Fiordo|Ascenso|Escalada|Cima|Cascada|Campo|Escarcha|Frescor|Mordisco|Copo|Blanco|Floración|Pétalo|Lirio|Semilla|Parra|Exuberancia|Verde",
    "it": "Alba|Crescita|Splendore|Rugiada|Flusso|Nebbia|Pino|Vita|Corteccia|Boscaglia|Selvaggio|Riparo|Arco|Scogliera|Vento|Burrone|Passo|Pilastro|Nuvola|Raggi|Crepuscolo|Sole|Vivace|Rosso|Riva|Fronda|Palma|Spiaggia|Costa|Cresta|Fiordo|Salita|Scalata|Vetta|Cascata|Campo|Brina|Fresco|Morso|Fiocco|Bianco|Fioritura|Petalo|Giglio|Seme|Vite|Rigoglio|Verde",
    "nl": "Opgang|Groei|Glans|Dauw|Stroom|Mist|Den|Leven|Schors|Struikgewas|Wildernis|Beschutting|Boog|Klif|Wind|Ravijn|Pas|Pilaar|Wolk|Stralen|Schemering|Zon|Levendig|Rood|Oever|Varenblad|Palm|Strand|Kust|Kam|Fjord|Klim|Beklimming|Top|Waterval|Veld|Vorst|Kilte|Beet|Vlok|Wit|Bloei|Bloemblad|Lelie|Zaad|Wijnrank|Weelde|Groen",
    "da": "Opgang|Vækst|Glans|Dug|Strøm|Tåge|Fyr|Liv|Bark|Krat|Vildmark|Ly|Bue|Klint|Vind|Kløft|Pas|Søjle|Sky|Stråler|Skumring|Sol|Livlig|Rød|Bred|Bregne|Palme|Strand|Kyst|Kam|Fjord|Klatring|Bestigning|Tinde|Vandfald|Mark|Frost|Kulde|Bid|Fnug|Hvid|Blomstring|Kronblad|Lilje|Frø|Vinranke|Frodighed|Grøn",
    "pt": "Aurora|Crescer|Brilho|Orvalho|Corrente|Névoa|Pinheiro|Vida|Casca|Mata|Selvagem|Abrigo|Arco|Falésia|Vento|Ravina|Passo|Pilar|Nuvem|Raios|Crepúsculo|Sol|Vívido|Vermelho|Margem|Fronde|Palmeira|Praia|Costa|Crista|Fiorde|Subida|Escalada|Pico|Cascata|Campo|Geada|Frio|Mordida|Floco|Branco|Floração|Pétala|Lírio|Semente|Videira|Exuberância|Verde",
    "pl": "Wschód|Wzrost|Blask|Rosa|Nurt|Mgła|Sosna|Życie|Kora|Gąszcz|Dzicz|Osłona|Łuk|Klif|Wiatr|Wąwóz|Przełęcz|Filar|Chmura|Promienie|Zmierzch|Słońce|Barwy|Czerwień|Brzeg|Paproć|Palma|Plaża|Wybrzeże|Grzbiet|Fiord|Wspinaczka|Podejście|Szczyt|Wodospad|Pole|Szron|Chłód|Mróz|Śnieżynka|Biel|Kwitnienie|Płatek|Lilia|Nasiono|Winorośl|Bujność|Zieleń",
    "se": "Gryning|Växt|Glans|Dagg|Flöde|Dimma|Tall|Liv|Bark|Snår|Vildmark|Skydd|Valv|Klippa|Vind|Ravin|Pass|Pelare|Moln|Strålar|Skymning|Sol|Livfull|Röd|Strandkant|Ormbunke|Palm|Strand|Kust|Krön|Fjord|Klättring|Bestigning|Topp|Vattenfall|Fält|Frost|Kyla|Bett|Flinga|Vit|Blomning|Kronblad|Lilja|Frö|Vinranka|Grönska|Grön",
    "cs": "Východ|Růst|Záře|Rosa|Proud|Mlha|Borovice|Život|Kůra|Houští|Divočina|Úkryt|Oblouk|Útes|Vítr|Rokle|Průsmyk|Pilíř|Mrak|Paprsky|Soumrak|Slunce|Barvy|Červeň|Břeh|Kapradí|Palma|Pláž|Pobřeží|Hřeben|Fjord|Stoupání|Výstup|Vrchol|Vodopád|Pole|Mráz|Chlad|Štípání|Vločka|Běloba|Květ|Okvětí|Lilie|Semeno|Réva|Bujnost|Zeleň",
    "hu": "Napkelte|Növekedés|Ragyogás|Harmat|Áramlás|Köd|Fenyő|Élet|Kéreg|Sűrűség|Vadon|Menedék|Ív|Szikla|Szél|Szakadék|Hágó|Oszlop|Felhő|Sugarak|Alkony|Nap|Élénkség|Vörös|Part|Páfrány|Pálma|Strand|Tengerpart|Gerinc|Fjord|Mászás|Hegymenet|Csúcs|Vízesés|Mező|Fagy|Hideg|Csípés|Pehely|Fehér|Virágzás|Szirom|Liliom|Mag|Szőlőinda|Burjánzás|Zöld",
    "jp": "日の出|成長|輝き|露|流れ|霧|松|命|樹皮|茂み|野生|木陰|アーチ|断崖|風|渓谷|峠|石柱|雲|光線|夕暮れ|太陽|鮮やか|赤|岸辺|若葉|ヤシ|砂浜|海岸|波頭|フィヨルド|登山|岩登り|山頂|滝|野原|霜|冷気|寒さ|雪片|白銀|開花|花びら|百合|種|つる|青葉|緑",
    "fi": "Aamunkoi|Kasvu|Loiste|Kaste|Virta|Sumu|Mänty|Elämä|Kaarna|Tiheikkö|Erämaa|Suoja|Kaari|Kallio|Tuuli|Rotko|Sola|Pilari|Pilvi|Säteet|Hämärä|Aurinko|Värikäs|Punainen|Ranta|Saniainen|Palmu|Hiekkaranta|Rannikko|Harja|Vuono|Kiipeily|Valloitus|Huippu|Vesiputous|Pelto|Halla|Vilu|Pakkanen|Hiutale|Valkoinen|Kukinta|Terälehti|Lilja|Siemen|Köynnös|Rehevyys|Vihreä",
    "no": "Soloppgang|Vekst|Glans|Dugg|Strøm|Tåke|Furu|Liv|Bark|Kratt|Villmark|Ly|Bue|Klippe|Vind|Kløft|Pass|Søyle|Sky|Stråler|Skumring|Sol|Livlig|Rød|Bredd|Bregne|Palme|Strand|Kyst|Kam|Fjord|Klatring|Bestigning|Tind|Foss|Mark|Frost|Kulde|Bitt|Fnugg|Hvit|Blomstring|Kronblad|Lilje|Frø|Vinranke|Frodighet|Grønn",
    "ru": "Восход|Рост|Сияние|Роса|Поток|Туман|Сосна|Жизнь|Кора|Чаща|Глушь|Укрытие|Арка|Утёс|Ветер|Ущелье|Перевал|Столп|Облако|Лучи|Сумерки|Солнце|Краски|Алый|Берег|Папоротник|Пальма|Пляж|Побережье|Гребень|Фьорд|Подъём|Восхождение|Вершина|Водопад|Поле|Иней|Прохлада|Мороз|Снежинка|Белизна|Цветение|Лепесток|Лилия|Семя|Лоза|Пышность|Зелень",
}

# 24 chapter names per language: three rounds of the eight landscapes.
CHAPTERS = {
    "en": "Sunrise|Forest|Canyon|Sky|Beach|Mountain|Winter|Garden|Dawn|Woods|Gorge|Horizon|Lagoon|Summit|Glacier|Meadow|Daybreak|Grove|Mesa|Twilight|Harbor|Highlands|Snowfield|Orchard",
    "de": "Sonnenaufgang|Wald|Canyon|Himmel|Badestrand|Gebirge|Winter|Garten|Morgenröte|Gehölz|Klamm|Horizont|Lagune|Bergspitze|Gletscher|Wiese|Tagesanbruch|Hain|Tafelberg|Zwielicht|Hafen|Hochland|Schneefeld|Obstgarten",
    "fr": "Lever du soleil|Forêt|Canyon|Ciel|Plage de sable|Montagne|Hiver|Jardin|Aube|Bois|Gorges|Horizon|Lagon|Cime|Glacier|Prairie|Point du jour|Bosquet|Plateau|Pénombre|Port|Hautes terres|Champ de neige|Verger",
    "es": "Amanecer|Bosque|Cañón|Cielo|Playa dorada|Montaña|Invierno|Jardín|Aurora|Arboleda|Garganta|Horizonte|Laguna|Cumbre|Glaciar|Pradera|Madrugada|Soto|Meseta|Ocaso|Puerto|Tierras altas|Nevero|Huerto",
    "it": "Sorgere del sole|Foresta|Canyon|Cielo|Lido|Montagna|Inverno|Giardino|Aurora|Bosco|Gola|Orizzonte|Laguna|Cima|Ghiacciaio|Prato|Primo mattino|Boschetto|Altopiano|Tramonto|Porto|Altura|Nevaio|Frutteto",
    "nl": "Zonsopgang|Bos|Canyon|Hemel|Zandstrand|Gebergte|Winter|Tuin|Dageraad|Woud|Kloof|Horizon|Lagune|Bergtop|Gletsjer|Weide|Ochtendgloren|Bosje|Tafelberg|Schemer|Haven|Hooglanden|Sneeuwveld|Boomgaard",
    "da": "Solopgang|Skov|Canyon|Himmel|Sandstrand|Bjerge|Vinter|Have|Daggry|Lund|Slugt|Horisont|Lagune|Bjergtop|Gletsjer|Eng|Morgengry|Lysning|Plateau|Tusmørke|Havn|Højland|Snemark|Frugthave",
    "pt": "Nascer do sol|Floresta|Cânion|Céu|Areal|Montanha|Inverno|Jardim|Alvorada|Bosque|Garganta|Horizonte|Lagoa|Cume|Glaciar|Prado|Madrugada|Arvoredo|Planalto|Ocaso|Porto|Terras altas|Campo de neve|Pomar",
    "pl": "Wschód słońca|Las|Kanion|Niebo|Piaszczysta plaża|Góry|Zima|Ogród|Świt|Bór|Jar|Horyzont|Laguna|Wierchy|Lodowiec|Łąka|Brzask|Gaj|Płaskowyż|Zmrok|Przystań|Wyżyny|Śnieżne pole|Sad",
    "se": "Soluppgång|Skog|Kanjon|Himmel|Sandstrand|Fjäll|Vinter|Trädgård|Morgonrodnad|Lund|Klyfta|Horisont|Lagun|Bergstopp|Glaciär|Äng|Dagbräckning|Dunge|Platå|Skymningsljus|Hamn|Högland|Snöfält|Fruktträdgård",
    "cs": "Východ slunce|Les|Kaňon|Nebe|Písečná pláž|Hory|Zima|Zahrada|Úsvit|Háj|Soutěska|Obzor|Laguna|Štít|Ledovec|Louka|Rozbřesk|Remíz|Náhorní plošina|Šero|Přístav|Vysočina|Sněhové pole|Sad",
    "hu": "Napfelkelte|Erdő|Kanyon|Égbolt|Homokpart|Hegyvidék|Tél|Kert|Hajnal|Liget|Szurdok|Látóhatár|Lagúna|Hegycsúcs|Gleccser|Rét|Pirkadat|Berek|Fennsík|Szürkület|Kikötő|Felföld|Hómező|Gyümölcsös",
    "jp": "朝焼け|森|峡谷|空|浜辺|山脈|冬|庭園|夜明け|林|渓流|地平線|潟|頂|氷河|牧草地|暁|木立|台地|黄昏|港|高原|雪原|果樹園",
    "fi": "Auringonnousu|Metsä|Kanjoni|Taivas|Uimaranta|Vuoristo|Talvi|Puutarha|Aamurusko|Lehto|Kuru|Horisontti|Laguuni|Tunturi|Jäätikkö|Niitty|Päivänkoitto|Metsikkö|Ylänkö|Iltahämärä|Satama|Ylämaa|Lumikenttä|Hedelmätarha",
    "no": "Soloppgang|Skog|Canyon|Himmel|Sandstrand|Fjell|Vinter|Hage|Daggry|Lund|Juv|Horisont|Lagune|Fjelltopp|Isbre|Eng|Morgengry|Holt|Platå|Tussmørke|Havn|Høyland|Snøfelt|Frukthage",
    "ru": "Рассвет|Лес|Каньон|Небо|Взморье|Горы|Зима|Сад|Заря|Роща|Теснина|Горизонт|Лагуна|Пик|Ледник|Луг|Утро|Дубрава|Плато|Полумрак|Гавань|Нагорье|Снежное поле|Фруктовый сад",
}

ROMAN = ["", " II", " III", " IV", " V", " VI", " VII", " VIII", " IX", " X"]


def series_names(code):
    names = SERIES[code].split("|")
    assert len(names) == len(BACKGROUNDS), code
    return names


def chapter_names(code):
    names = CHAPTERS[code].split("|")
    assert len(names) == 24, code
    return names
