-- The first episode's story lines: the opening scene (day 0), days 1 to 10 and the
-- challenges.

-- challenges.

-- challenges.

-- challenges.

-- challenges.

-- challenges.

-- challenges.

-- challenges.

-- challenges.

-- challenges.

-- challenges.

-- challenges.

-- challenges.


-- day 0
texts["EP1_D00_DAY_START1"] = "Eindelijk thuis! Nou ja... een thuis met lekkende leidingen en afbladderende muren." -- wrenna
texts["EP1_D00_DAY_START2"] = "Het heeft gewoon wat liefde nodig. We knappen het op, kamer voor kamer." -- tobiah
texts["EP1_D00_DAY_START3"] = "En met welk geld, jongen? Zo’n oud huis opknappen kost een fortuin." -- lucan
texts["EP1_D00_DAY_START4"] = "Dan verdienen we het. Er moet toch ergens werk zijn in dit stadje." -- wrenna
texts["EP1_D00_DAY_START5"] = "Er is mijn oude eetkraam in het park. Al jaren heeft niemand de luiken opengedaan." -- lucan
texts["EP1_D00_DAY_START6"] = "Wrenna, jouw kookkunst in die kraam! De mensen zouden het hele park rond in de rij staan." -- tobiah
texts["EP1_D00_DAY_START7"] = "Mag ik ook helpen? Ik kan de muntjes tellen!" -- liesl
texts["EP1_D00_DAY_START8"] = "Goed dan! Morgenochtend gaat de kraam weer open, en elk muntje gaat naar dit huis!" -- wrenna

-- Day 1
texts["EP1_D01_DAY_START1"] = "Dit is hem dus... onze eigen kraam. En als er niemand komt?" -- wrenna
texts["EP1_D01_DAY_START2"] = "Ze komen heus, schat. Het hele park ruikt al naar jouw gebak." -- tobiah
texts["EP1_D01_DAY_START3"] = "En als ze allemaal tegelijk komen? Ik heb nog nooit een kraam gerund!" -- wrenna
texts["EP1_D01_DAY_START4"] = "Diep ademhalen. Liesl, lieverd, ga maar bij het hek spelen, maar blijf waar ik je kan zien." -- wrenna
texts["EP1_D01_DAY_START5"] = "Als jongen hielp ik opa elke zomer in deze kraam. Ik ken al zijn kleine trucjes." -- tobiah
texts["EP1_D01_DAY_START6"] = "Bedankt, maar ik denk dat ik het zelf wel red!" -- wrenna
texts["EP1_D01_DAY_START7"] = "Ga maar, help opa de dozen uitpakken. Ik roep je als ik je nodig heb." -- wrenna

texts["EP1_D01_DAY_END1"] = "Kijk eens aan. De oude kraam is weer open. Iemand moest er zich toch over ontfermen." -- mirabel
texts["EP1_D01_DAY_END2"] = "Ik ben Mirabel, liefje. Het café aan het plein is van mij. Echte tafelkleden, echte klanten." -- mirabel
texts["EP1_D01_DAY_END3"] = "Wij hadden vandaag ook echte klanten. Best veel zelfs!" -- wrenna
texts["EP1_D01_DAY_END4"] = "We zullen zien hoe lang dat duurt. Beginnersgeluk overleeft zelden de zomer." -- mirabel
texts["EP1_D01_DAY_END5"] = "Ottilie! Kom mee, we gaan. En nergens aankomen!" -- mirabel
texts["EP1_D01_DAY_END6"] = "Ik kom, mama... Dag Liesl! Het gebak van je mama ruikt lekker." -- ottilie

-- Day 2
texts["EP1_D02_DAY_START1"] = "Slecht nieuws, schat. De storm van vannacht heeft de kraam flink toegetakeld." -- tobiah
texts["EP1_D02_DAY_START2"] = "Het zonnescherm is gescheurd, de bank wiebelt en het bord hangt aan één spijker." -- tobiah
texts["EP1_D02_DAY_START3"] = "Ik zou het zelf repareren, maar het huis heeft me nodig. De leidingen zingen weer." -- tobiah
texts["EP1_D02_DAY_START4"] = "Dus hier is mijn gereedschapskist. Een hamer en een glimlach, meer is het niet!" -- tobiah
texts["EP1_D02_DAY_START5"] = "Een hamer en een glimlach? Tobiah, ik kan amper een schilderij ophangen!" -- wrenna
texts["EP1_D02_DAY_START6"] = "Het lukt je wel. Repareer tussen de klanten door, en let op je duimen." -- tobiah
texts["EP1_D02_DAY_START7"] = "Goed dan. Hier is het lijstje voor de bouwmarkt. En nu onze leidingen redden!" -- wrenna

texts["EP1_D02_DAY_END1"] = "Tadaa! De grote Lucan keert terug naar zijn oude kraam! Hebben jullie me gemist?" -- lucan
texts["EP1_D02_DAY_END2"] = "Lucan! Odessa! Komen jullie kijken of jullie oude kraam het overleefd heeft?" -- wrenna
texts["EP1_D02_DAY_END3"] = "We komen het vieren, meid! Een kraam die een storm overleeft, verdient een beetje magie." -- lucan
texts["EP1_D02_DAY_END4"] = "Is dat een echt konijn? Waar heb je dat beestje de hele dag gehouden?" -- wrenna
texts["EP1_D02_DAY_END5"] = "Een goochelaar verklapt niets. Hij is heel geduldig geweest, de kleine." -- lucan
texts["EP1_D02_DAY_END6"] = "En nu, zeg maar hallo tegen... AU! Hij beet me! Veertig jaar op het podium, nooit gebeten!" -- lucan
texts["EP1_D02_DAY_END7"] = "Hij vindt me lief! Mam, mag ik hem houden? Alsjeblieft, alsjeblieft?" -- liesl_follow
texts["EP1_D02_DAY_END8"] = "Nou... een mascotte kan de kraam wel gebruiken. Maar jij maakt het hok schoon!" -- wrenna

-- Day 3
texts["EP1_D03_DAY_start1"] = "Anselm? Ben jij het echt? Kom hier, broertje!" -- wrenna
texts["EP1_D03_DAY_start2"] = "Moet je jou zien, helemaal volwassen! Waarom heb je niet laten weten dat je kwam?" -- wrenna
texts["EP1_D03_DAY_start3"] = "Mama zei dat je wel een extra paar handen kon gebruiken. Haar woorden, niet de mijne." -- anselm
texts["EP1_D03_DAY_start4"] = "Eerlijk? Ik had niets beters te doen. Met mijn studie ging het niet echt." -- anselm
texts["EP1_D03_DAY_start5"] = "Kijk me niet zo aan. Het stelt niks voor, oké?" -- anselm
texts["EP1_D03_DAY_start6"] = "Ik heb gewoon even een plek nodig. Desnoods slaap ik op de grond." -- anselm
texts["EP1_D03_DAY_start7"] = "En begin alsjeblieft niet met vragen. Niet vandaag." -- anselm
texts["EP1_D03_DAY_start8"] = "Leuke kraam trouwens. Ruikt beter dan de mensa." -- anselm
texts["EP1_D03_DAY_start9"] = "Je mag blijven zo lang als je wilt. Familie helpt elkaar." -- wrenna
texts["EP1_D03_DAY_start10"] = "Maar geen chagrijnig gezicht bij mijn kraam! Klanten ruiken een zuur humeur." -- wrenna
texts["EP1_D03_DAY_start11"] = "Hm... waar laten we hem in vredesnaam slapen? Het huis staat vol dozen." -- wrenna
texts["EP1_D03_DAY_start12"] = "Ik sta bij het hek als iemand me nodig heeft. Wat niemand zal hebben." -- anselm

texts["EP1_D03_DAY_END1"] = "Ottilie wilde per se haar vriendinnetje zien. Ik ben alleen mee om op haar te letten." -- mirabel
texts["EP1_D03_DAY_END2"] = "Liesl zal het geweldig vinden. Wil je een limonade terwijl ze spelen, Mirabel?" -- wrenna
texts["EP1_D03_DAY_END3"] = "Van een kraampje? Nee, dank je, lieverd. Ik heb een café vol echte glazen." -- mirabel
texts["EP1_D03_DAY_END4"] = "Liesl, Liesl! Zullen we winkeltje spelen? Ik ben het café en jij de kraam!" -- ottilie
texts["EP1_D03_DAY_END5"] = "Wie is die dame met haar neus in de lucht? Ze kijkt naar alles alsof het plakt." -- anselm
texts["EP1_D03_DAY_END6"] = "Dat is Mirabel. Doe aardig, Anselm... haar dochter is Liesls beste vriendin." -- wrenna

-- Day 4
texts["EP1_D04_DAY_start"] = "Goedemorgen! O, wat een schattig kraampje. Is het nieuw? Het ruikt heerlijk." -- starfern
texts["EP1_D04_DAY_start0"] = "Goedemorgen! Het is onze vierde dag. Welkom! En wie is dit kleintje?" -- wrenna
texts["EP1_D04_DAY_start1"] = "Dit is Ashcombe. Zeg eens hallo, Ashcombe... nee? Hij is wat verlegen bij nieuwe mensen." -- starfern
texts["EP1_D04_DAY_start2"] = "Ik ben Starfern. We zijn net achter het park komen wonen en ik ken hier nog niemand." -- starfern
texts["EP1_D04_DAY_start3"] = "Wij eigenlijk ook niet. We zijn vorige week in het oude huis op de heuvel getrokken." -- wrenna
texts["EP1_D04_DAY_start4"] = "Het oude huis op de heuvel? Met die scheve schoorsteen? Kun je daar wel veilig wonen?" -- starfern
texts["EP1_D04_DAY_start5"] = "Grotendeels! Het dak lekt een beetje, de trap kraakt... en ’s nachts zingen de leidingen." -- wrenna
texts["EP1_D04_DAY_start6"] = "Daarom run ik deze kraam. Elke munt gaat naar de verbouwing, kamer voor kamer." -- wrenna
texts["EP1_D04_DAY_start7"] = "Nou, dan word ik je eerste vaste klant. Ashcombe, niet de bloemen opeten!" -- starfern

texts["EP1_D04_DAY_END1"] = "Welkom thuis! Pas op, de derde plank bij de deur zit los. Ik ben ermee bezig." -- tobiah
texts["EP1_D04_DAY_END2"] = "Kijk, Tobiah! Vier dagen, en de pot is al halfvol." -- wrenna
texts["EP1_D04_DAY_END3"] = "Ik heb ze twee keer geteld! Honderd en... heel veel!" -- liesl
texts["EP1_D04_DAY_END4"] = "Genoeg voor nieuwe ramen in de woonkamer. Geen tocht meer bij het eten." -- tobiah
texts["EP1_D04_DAY_END5"] = "Hm. In mijn tijd betaalde die kraam een heel dak. Maar het is een goed begin, meid." -- lucan
texts["EP1_D04_DAY_END6"] = "Dan verkoop ik morgen twee keer zoveel. En nu: wie wil er soep?" -- wrenna

-- Day 5
texts["EP1_D05_DAY_START1"] = "Goedemorgen! Ik ben Fennick, de parkwachter. Jij hebt vast de nieuwe kraam!" -- fennick
texts["EP1_D05_DAY_START2"] = "Is dat een skateboard? Mogen die eigenlijk wel in het park?" -- anselm
texts["EP1_D05_DAY_START3"] = "In mijn park, jongeman, mag alles wat mensen aan het lachen maakt." -- fennick
texts["EP1_D05_DAY_START4"] = "Het hele park heeft het over je gebak. De eenden ook, vermoed ik." -- fennick
texts["EP1_D05_DAY_START5"] = "Maar een drukke kraam heeft iemand nodig die de rij vrolijk houdt." -- fennick
texts["EP1_D05_DAY_START6"] = "Dus ik heb mijn zoon Piran meegebracht. Hij skatet, hij jongleert... soms luistert hij zelfs." -- fennick
texts["EP1_D05_DAY_START7"] = "Pap. Serieus. Het heet geen jongleren, het heet freestyle." -- piran
texts["EP1_D05_DAY_START8"] = "Hij vermaakt je klanten. Dan blijft hij uit de problemen, en uit mijn kantoor." -- fennick
texts["EP1_D05_DAY_START9"] = "Beschouw hem als een cadeautje van het park. Gratis, de hele zomer!" -- fennick
texts["EP1_D05_DAY_START10"] = "Gratis? Niemand heeft mij iets gevraagd..." -- piran
texts["EP1_D05_DAY_START11"] = "Dat hoefde ook niet! Hup, jongen. Zorg dat mevrouw trots op je is." -- fennick

texts["EP1_D05_DAY_END1"] = "Ottilie! Je wedstrijdjurk! Over een uur begint de verkiezing!" -- mirabel
texts["EP1_D05_DAY_END2"] = "Ik zei toch: stil blijven staan en schoon blijven. Waar komt al die modder vandaan?" -- mirabel
texts["EP1_D05_DAY_END3"] = "Ik wil niet naar die stomme verkiezing! Ik wil met Liesl spelen!" -- ottilie
texts["EP1_D05_DAY_END4"] = "Hé, hé! Niet op mij! Dit is mijn enige schone shirt!" -- anselm
texts["EP1_D05_DAY_END5"] = "Moddergevecht! Moddergevecht!" -- liesl
texts["EP1_D05_DAY_END6"] = "Dit krijg je ervan bij zo’n eetkraam. Ottilie, we gaan. NU." -- mirabel
texts["EP1_D05_DAY_END7"] = "Anselm, je hebt daar wat... overal. De tuinslang ligt achter de kraam." -- wrenna

-- Day 6
texts["EP1_D06_DAY_START1"] = "Morgen. Ik heb... koffie gezet. Voor iedereen. Kijk niet zo." -- anselm
texts["EP1_D06_DAY_START2"] = "Heeft Anselm koffie gezet? Moet ik me zorgen maken? Wat heb je gebroken?" -- wrenna
texts["EP1_D06_DAY_START3"] = "Niks! Nou ja, één kopje. Hé, over laatst... laat maar. Straks." -- anselm
texts["EP1_D06_DAY_START4"] = "Mirabel heeft voor de lunch de grote tafel bij je kraam gereserveerd. Zij en twee vriendinnen." -- odessa
texts["EP1_D06_DAY_START5"] = "Mirabel? Bij MIJN kraam? O nee. Vandaag moet alles perfect zijn!" -- wrenna

texts["EP1_D06_DAY_END1"] = "Wren... over laatst. Sorry dat ik zo chagrijnig was. Mijn studie, de verhuizing, alles." -- anselm
texts["EP1_D06_DAY_END2"] = "Ik weet het. Mam vertelde dat je een zwaar jaar had. Je had het gewoon kunnen zeggen." -- wrenna
texts["EP1_D06_DAY_END3"] = "Hoe dan ook, je was geweldig vandaag. Mirabel glimlachte bijna. Bijna." -- wrenna
texts["EP1_D06_DAY_END4"] = "Ze bestelde drie toetjes! Ik denk dat dat haar manier is om sorry te zeggen." -- anselm
texts["EP1_D06_DAY_END5"] = "Dus... mag ik nog even blijven? Ik word steeds beter in limonade." -- anselm
texts["EP1_D06_DAY_END6"] = "Hij mag blijven zolang hij koffie zet. En wie geeft dit konijn nu te eten?" -- odessa
texts["EP1_D06_DAY_END7"] = "Natuurlijk mag je blijven, gekkie. Familie helpt elkaar, weet je nog?" -- wrenna

-- Day 7
texts["EP1_D07_DAY_START1"] = "Ah! Dus dit is het kraampje waar de hele stad over fluistert. Ik ben Caspian." -- caspian
texts["EP1_D07_DAY_START2"] = "Ik schrijf over eten, mevrouw. Restaurants beven als ik mijn vork oppak." -- caspian
texts["EP1_D07_DAY_START3"] = "Schat, alsjeblieft. Niemand beeft. Neem het hem niet kwalijk, hij heeft niet ontbeten." -- cressida
texts["EP1_D07_DAY_START4"] = "Een echte kok beoordeel je op het eenvoudigste gerecht. Brood. Boter. Eerlijkheid." -- caspian
texts["EP1_D07_DAY_START5"] = "Stel je voor: een korst die zingt als je hem breekt, een kruim zo zacht als een wolk." -- caspian
texts["EP1_D07_DAY_START6"] = "Vandaag proef ik je eten en vertel ik de wereld precies wat ik ervan vind." -- caspian
texts["EP1_D07_DAY_START7"] = "O! Eh... dan kan ik maar beter niets laten aanbranden. Alstublieft, proef een gebakje." -- wrenna
texts["EP1_D07_DAY_START8"] = "Nee, nee. Een criticus neemt nooit het eerste gebakje dat je hem aanbiedt. Wel het tweede." -- caspian
texts["EP1_D07_DAY_START9"] = "Dat doet hij overal. Vorige week heeft hij een bakker een uur lang de les gelezen." -- cressida
texts["EP1_D07_DAY_START10"] = "Goed dan. Laten we zien wat dit bescheiden kraampje kan." -- caspian
texts["EP1_D07_DAY_START11"] = "Mmm. Bladerig. Boterig. Warm. Ik heb er nog één nodig, puur voor onderzoek." -- caspian
texts["EP1_D07_DAY_START12"] = "Neem er zoveel als u wilt! Betekent dat dat u iets aardigs gaat schrijven?" -- wrenna
texts["EP1_D07_DAY_START13"] = "Het betekent, mevrouw, dat ik terugkom. Bedien goed vandaag. Ik houd u in de gaten." -- caspian

texts["EP1_D07_DAY_END1"] = "Mam! Pap! Jullie zijn terug van je reis! Liesl, kijk eens wie daar is!" -- wrenna
texts["EP1_D07_DAY_END2"] = "Jullie hadden kunnen bellen. Dan had ik iets gebakken... nou ja, ik heb de hele dag gebakken." -- wrenna
texts["EP1_D07_DAY_END3"] = "We hebben wel gebeld, Wrenna. Vier keer. Je telefoon ligt vast onder een stapel servetten." -- oriel
texts["EP1_D07_DAY_END4"] = "Een eetkraam. Met jouw knobbel voor cijfers. Nou, we zullen zien hoe lang het duurt." -- oriel
texts["EP1_D07_DAY_END5"] = "Let maar niet op haar, lieverd. Wie wil er overgooien? Ik heb ballen meegenomen!" -- matthias
texts["EP1_D07_DAY_END6"] = "Hoi, mam. Ja, ik ben er ook. Nee, ik wil het niet over mijn studie hebben." -- anselm

-- Day 8
texts["EP1_D08_DAY_START1"] = "Groep, HALT! Op lengte gaan staan! Verkenner drie, jij ook!" -- ulric
texts["EP1_D08_DAY_START2"] = "Goedemorgen, mevrouw! Ulric, leider van de parkverkenners. We komen voor onze lunchbadge!" -- ulric
texts["EP1_D08_DAY_START3"] = "De lunchbadge? Eh... welkom! Wat moet een verkenner daarvoor doen?" -- wrenna
texts["EP1_D08_DAY_START4"] = "Netjes bestellen, je bord leegeten, dankjewel zeggen. Hesper, weg met dat boek!" -- ulric
texts["EP1_D08_DAY_START5"] = "Dat heet lezen, pap. Sommige mensen doen dat voor hun plezier." -- hesper
texts["EP1_D08_DAY_START6"] = "Naar de grote tafel, groep! VOORWAARTS, MARS!" -- ulric

texts["EP1_D08_DAY_END2"] = "Verkenners. Bij een eetkraam. In mijn tijd kookten die op een kampvuur." -- mirabel
texts["EP1_D08_DAY_END3"] = "Toch... een hele groep hongerige kinderen en geen enkele klacht. Ik heb goed gekeken." -- mirabel
texts["EP1_D08_DAY_END4"] = "Was dat een compliment, Mirabel? Zal ik de datum opschrijven?" -- wrenna
texts["EP1_D08_DAY_END5"] = "Haal je niets in je hoofd, lieverd. Het was een constatering." -- mirabel
texts["EP1_D08_DAY_END6"] = "Mijn café heeft ook een heel fijne lunch, hoor. Op echte borden." -- mirabel
texts["EP1_D08_DAY_END7"] = "Ottilie, zeg gedag. We hebben... dingen om over na te denken." -- mirabel
texts["EP1_D08_DAY_END1"] = "Liesl! Liesl! Heb je de verkenners gezien? Eentje had een echt kompas!" -- ottilie
texts["EP1_D08_DAY_END8"] = "Ze wordt milder. Ik voel het. Liesl, help je me het konijn te voeren?" -- wrenna

-- Day 9
texts["EP1_D09_DAY_START1"] = "Mam, mag Ottilie vandaag naar de kraam komen? Ze zegt dat haar mama altijd boos is." -- liesl
texts["EP1_D09_DAY_START2"] = "Mirabel is niet boos, lieverd. Ze heeft het gewoon... heel druk met trots zijn op haar café." -- wrenna
texts["EP1_D09_DAY_START3"] = "Ze kijkt al de hele week vanaf de overkant naar jouw rij. Dat noem ik jaloers." -- tobiah
texts["EP1_D09_DAY_START4"] = "Haar moeder verkocht veertig jaar geleden broodjes naast mijn kraam. Zelfde neus, zelfde frons." -- lucan
texts["EP1_D09_DAY_START5"] = "Dan wordt het tijd dat iemand haar eens een limonade aanbiedt. Kom, Liesl, we zijn laat!" -- wrenna

texts["EP1_D09_DAY_END1"] = "Wrenna, lieverd... heb je even? Zonder kleine oortjes erbij?" -- mirabel
texts["EP1_D09_DAY_END2"] = "Natuurlijk. Is er iets? Heeft Anselm je raam weer natgespat?" -- wrenna
texts["EP1_D09_DAY_END3"] = "Nee. Het gaat om Ottilie. Ze praat over niets anders dan Liesl en jouw gebak." -- mirabel
texts["EP1_D09_DAY_END4"] = "Liesl is precies zo. Ze heeft vanochtend een tekening voor Ottilie gemaakt. Vooral glazuur." -- wrenna
texts["EP1_D09_DAY_END5"] = "Het is deze week heel stil in mijn café. Het hele park komt nu zeker naar jou." -- mirabel
texts["EP1_D09_DAY_END6"] = "Misschien... kunnen de meisjes zondag samen spelen. In mijn café. Ik bak wel iets." -- mirabel
texts["EP1_D09_DAY_END7"] = "Ja, ja, ja! Mag het, mam? Alsjeblieft? Ik zal lief zijn!" -- liesl
texts["EP1_D09_DAY_END8"] = "En dan trek ik mijn modderjurk aan! Grapje, mama. Meestal." -- ottilie
texts["EP1_D09_DAY_END9"] = "Heel graag, Mirabel. Dank je... echt. Liesl, geef Ottilie haar tekening maar!" -- wrenna

-- Day 10
texts["EP1_D10_DAY_START1"] = "Wrenna, lieverd, ik heb iets voor je meegebracht. Schrik niet, het zijn maar mappen." -- mirabel
texts["EP1_D10_DAY_START2"] = "Menukaarten, prijslijsten, alle leveranciers van de stad. Dertig jaar van mijn café." -- mirabel
texts["EP1_D10_DAY_START3"] = "Een kraam die het hele park voedt, moet je goed runnen, niet op geluk." -- mirabel
texts["EP1_D10_DAY_START4"] = "Lees ze vanavond. En in hemelsnaam, stop met gratis bijschenken voor de eenden." -- mirabel
texts["EP1_D10_DAY_START5"] = "Dertig jaar aan mappen. Ik had een taart meegenomen. Sommigen tonen liefde met papierwerk." -- odessa
texts["EP1_D10_DAY_START6"] = "Dat hoorde ik, Odessa. En nu aan de slag, lieverd. Je rij staat te wachten." -- mirabel
texts["EP1_D10_DAY_START7"] = "Dank je, Mirabel. Echt. Ik lees elke bladzijde... meteen na de dienst." -- wrenna

texts["EP1_D10_DAY_END1"] = "Jongedame, ik eet al zestig jaar in dit park. De beste barbecue sinds die van Lucan." -- senior01
texts["EP1_D10_DAY_END2"] = "Sinds die van Lucan? Kende u mijn schoonvader toen hij de kraam had?" -- wrenna
texts["EP1_D10_DAY_END3"] = "Kom dan morgen terug! De eerste limonade van de dag is van het huis." -- wrenna
texts["EP1_D10_DAY_END4"] = "Je ziet er doodop uit, Tobiah. Hier, een limonade voor mijn favoriete klusjesman." -- wrenna
texts["EP1_D10_DAY_END5"] = "Tien dagen, Wrenna. Tien dagen, en de woonkamer is klaar. Kom kijken!" -- tobiah
texts["EP1_D10_DAY_END6"] = "Mam, ogen dicht! Niet spieken! Opa, hou haar hand vast!" -- liesl
texts["EP1_D10_DAY_END7"] = "Pas op voor het oude kleed, het ligt nog... nee, weg. Tobiah heeft mijn kleed weggegooid." -- lucan
texts["EP1_D10_DAY_END8"] = "O... nieuwe ramen, vers geverfde muren... het is prachtig. Het voelt eindelijk als thuis." -- wrenna
texts["EP1_D10_DAY_END9"] = "Werd tijd. Ik was het zat om in de logeerkamer tussen de dozen te slapen." -- odessa
texts["EP1_D10_DAY_END10"] = "Eén kamer klaar, het hele huis nog te gaan. Morgen zelfde tijd, baas?" -- tobiah
texts["EP1_D10_DAY_END11"] = "Morgen zelfde tijd. En overmorgen ook. Deze familie geeft niet op!" -- wrenna

-- Challenge 4
texts["EP1_C04_LOST1"] = "Ik vrees dat we niet langer kunnen wachten. Nog een goede dag, mevrouw." -- vip1
