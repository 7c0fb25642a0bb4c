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
texts["EP1_D00_DAY_START1"] = "Endlich zu Hause! Na ja... ein Zuhause mit tropfenden Rohren und abblätternden Wänden." -- wrenna
texts["EP1_D00_DAY_START2"] = "Es braucht nur ein bisschen Liebe. Wir richten es her, ein Zimmer nach dem anderen." -- tobiah
texts["EP1_D00_DAY_START3"] = "Und mit welchem Geld, mein Junge? Ein so altes Haus herzurichten kostet ein Vermögen." -- lucan
texts["EP1_D00_DAY_START4"] = "Dann verdienen wir es eben. Irgendwo in dieser Stadt muss es doch Arbeit geben." -- wrenna
texts["EP1_D00_DAY_START5"] = "Da wäre mein alter Imbissstand im Park. Seit Jahren hat niemand die Läden geöffnet." -- lucan
texts["EP1_D00_DAY_START6"] = "Wrenna, deine Küche an diesem Stand! Die Leute würden sich um den ganzen Park anstellen." -- tobiah
texts["EP1_D00_DAY_START7"] = "Darf ich auch helfen? Ich kann die Münzen zählen!" -- liesl
texts["EP1_D00_DAY_START8"] = "Also gut! Morgen früh öffnet der Stand wieder, und jede Münze fließt in dieses Haus!" -- wrenna

-- Day 1
texts["EP1_D01_DAY_START1"] = "Das ist er also... unser eigener Stand. Und wenn niemand kommt?" -- wrenna
texts["EP1_D01_DAY_START2"] = "Die kommen schon, Schatz. Der ganze Park duftet doch schon nach deinem Gebäck." -- tobiah
texts["EP1_D01_DAY_START3"] = "Und wenn alle auf einmal kommen? Ich habe noch nie einen Stand geführt!" -- wrenna
texts["EP1_D01_DAY_START4"] = "Tief durchatmen. Liesl, Schätzchen, spiel am Zaun, aber bleib da, wo ich dich sehen kann." -- wrenna
texts["EP1_D01_DAY_START5"] = "Als Junge habe ich Opa jeden Sommer am Stand geholfen. Ich kenne all seine kleinen Kniffe." -- tobiah
texts["EP1_D01_DAY_START6"] = "Danke, aber ich glaube, das schaffe ich allein!" -- wrenna
texts["EP1_D01_DAY_START7"] = "Na los, hilf Opa beim Auspacken der Kisten. Ich rufe dich, wenn ich dich brauche." -- wrenna

texts["EP1_D01_DAY_END1"] = "Sieh an, sieh an. Der alte Stand hat wieder geöffnet. Irgendwer musste sich ja erbarmen." -- mirabel
texts["EP1_D01_DAY_END2"] = "Ich bin Mirabel, meine Liebe. Mir gehört das Café am Platz. Echte Tischdecken, echte Gäste." -- mirabel
texts["EP1_D01_DAY_END3"] = "Wir hatten heute auch echte Kunden. Sogar ziemlich viele!" -- wrenna
texts["EP1_D01_DAY_END4"] = "Wir werden sehen, wie lange das anhält. Anfängerglück übersteht selten den Sommer." -- mirabel
texts["EP1_D01_DAY_END5"] = "Ottilie! Komm, wir gehen. Und fass nichts an!" -- mirabel
texts["EP1_D01_DAY_END6"] = "Ich komme, Mama... Tschüss, Liesl! Das Gebäck deiner Mama riecht lecker." -- ottilie

-- Day 2
texts["EP1_D02_DAY_START1"] = "Schlechte Nachrichten, Schatz. Der Sturm letzte Nacht hat dem Stand ganz schön zugesetzt." -- tobiah
texts["EP1_D02_DAY_START2"] = "Die Markise ist gerissen, die Bank wackelt und das Schild hängt an einem Nagel." -- tobiah
texts["EP1_D02_DAY_START3"] = "Ich würde alles selbst reparieren, aber das Haus braucht mich. Die Rohre singen wieder." -- tobiah
texts["EP1_D02_DAY_START4"] = "Also hier, mein Werkzeugkasten. Ein Hammer und ein Lächeln, mehr braucht es nicht!" -- tobiah
texts["EP1_D02_DAY_START5"] = "Ein Hammer und ein Lächeln? Tobiah, ich kann kaum ein Bild aufhängen!" -- wrenna
texts["EP1_D02_DAY_START6"] = "Du schaffst das. Reparier zwischen den Kunden, und pass auf deine Daumen auf." -- tobiah
texts["EP1_D02_DAY_START7"] = "Na gut. Hier ist die Liste für den Baumarkt. Und jetzt rette unsere Rohre!" -- wrenna

texts["EP1_D02_DAY_END1"] = "Tadaa! Der große Lucan kehrt an seinen alten Stand zurück! Habt ihr mich vermisst?" -- lucan
texts["EP1_D02_DAY_END2"] = "Lucan! Odessa! Wolltet ihr sehen, ob euer alter Stand überlebt hat?" -- wrenna
texts["EP1_D02_DAY_END3"] = "Wir sind zum Feiern hier, Mädchen! Ein Stand, der einen Sturm übersteht, verdient Zauberei." -- lucan
texts["EP1_D02_DAY_END4"] = "Ist das ein echtes Kaninchen? Wo um Himmels willen hattest du das den ganzen Tag?" -- wrenna
texts["EP1_D02_DAY_END5"] = "Ein Zauberer verrät nichts. Er war sehr geduldig, der kleine Kerl." -- lucan
texts["EP1_D02_DAY_END6"] = "Und jetzt sag Hallo zu... AUA! Er hat mich gebissen! Vierzig Jahre Bühne, nie ein Biss!" -- lucan
texts["EP1_D02_DAY_END7"] = "Er mag mich! Mama, darf ich ihn behalten? Bitte, bitte, bitte!" -- liesl_follow
texts["EP1_D02_DAY_END8"] = "Na ja... ein Maskottchen könnte der Stand schon brauchen. Aber du machst den Stall sauber!" -- wrenna

-- Day 3
texts["EP1_D03_DAY_start1"] = "Anselm? Bist du das wirklich? Komm her, kleiner Bruder!" -- wrenna
texts["EP1_D03_DAY_start2"] = "Sieh dich an, ganz erwachsen! Warum hast du nicht gesagt, dass du kommst?" -- wrenna
texts["EP1_D03_DAY_start3"] = "Mama meinte, du könntest ein zweites Paar Hände gebrauchen. Ihre Worte, nicht meine." -- anselm
texts["EP1_D03_DAY_start4"] = "Ehrlich? Ich hatte nichts Besseres vor. Das Studium lief nicht so richtig." -- anselm
texts["EP1_D03_DAY_start5"] = "Schau mich nicht so an. Das ist keine große Sache, okay?" -- anselm
texts["EP1_D03_DAY_start6"] = "Ich brauche nur eine Weile ein Dach über dem Kopf. Zur Not schlafe ich auf dem Boden." -- anselm
texts["EP1_D03_DAY_start7"] = "Und bitte fang nicht mit Fragen an. Nicht heute." -- anselm
texts["EP1_D03_DAY_start8"] = "Schöner Stand übrigens. Riecht besser als die Mensa." -- anselm
texts["EP1_D03_DAY_start9"] = "Du kannst bleiben, so lange du willst. In der Familie hilft man sich." -- wrenna
texts["EP1_D03_DAY_start10"] = "Aber kein Trübsalblasen an meinem Stand! Kunden riechen schlechte Laune." -- wrenna
texts["EP1_D03_DAY_start11"] = "Hm... wo bringen wir ihn bloß unter? Das Haus ist voller Kisten." -- wrenna
texts["EP1_D03_DAY_start12"] = "Ich bin am Zaun, falls mich jemand braucht. Was keiner tun wird." -- anselm

texts["EP1_D03_DAY_END1"] = "Ottilie wollte unbedingt ihre kleine Freundin besuchen. Ich passe nur auf sie auf." -- mirabel
texts["EP1_D03_DAY_END2"] = "Liesl wird sich riesig freuen. Möchtest du eine Limonade, während sie spielen, Mirabel?" -- wrenna
texts["EP1_D03_DAY_END3"] = "Von einem Stand? Nein danke, meine Liebe. Ich habe ein Café voller echter Gläser." -- mirabel
texts["EP1_D03_DAY_END4"] = "Liesl, Liesl! Wir spielen Kaufladen! Ich bin das Café und du der Stand!" -- ottilie
texts["EP1_D03_DAY_END5"] = "Wer ist die Dame mit der hochgetragenen Nase? Sie schaut alles an, als wäre es klebrig." -- anselm
texts["EP1_D03_DAY_END6"] = "Das ist Mirabel. Sei nett, Anselm... ihre Tochter ist Liesls beste Freundin." -- wrenna

-- Day 4
texts["EP1_D04_DAY_start"] = "Guten Morgen! Ach, was für ein süßer kleiner Stand. Ist der neu? Das duftet herrlich." -- starfern
texts["EP1_D04_DAY_start0"] = "Guten Morgen! Heute ist unser vierter Tag. Willkommen! Und wer ist denn der Kleine?" -- wrenna
texts["EP1_D04_DAY_start1"] = "Das ist Ashcombe. Sag Hallo, Ashcombe... nein? Er ist bei Fremden etwas schüchtern." -- starfern
texts["EP1_D04_DAY_start2"] = "Ich bin Starfern. Wir wohnen seit Kurzem hinter dem Park und kennen noch keine Menschenseele." -- starfern
texts["EP1_D04_DAY_start3"] = "Wir eigentlich auch nicht. Wir sind letzte Woche in das alte Haus auf dem Hügel gezogen." -- wrenna
texts["EP1_D04_DAY_start4"] = "Das alte Haus auf dem Hügel? Mit dem schiefen Schornstein? Kann man da sicher wohnen?" -- starfern
texts["EP1_D04_DAY_start5"] = "Größtenteils! Das Dach tropft ein bisschen, die Treppe knarrt... und nachts singen die Rohre." -- wrenna
texts["EP1_D04_DAY_start6"] = "Darum betreibe ich diesen Stand. Jede Münze geht in die Renovierung, Zimmer für Zimmer." -- wrenna
texts["EP1_D04_DAY_start7"] = "Na dann werde ich Ihre erste Stammkundin. Ashcombe, hör auf, die Blumen zu essen!" -- starfern

texts["EP1_D04_DAY_END1"] = "Willkommen zu Hause! Vorsicht, die dritte Diele an der Tür ist lose. Ich kümmere mich drum." -- tobiah
texts["EP1_D04_DAY_END2"] = "Schau mal, Tobiah! Vier Tage, und das Glas ist schon halb voll." -- wrenna
texts["EP1_D04_DAY_END3"] = "Ich hab zweimal gezählt! Hundert und... ganz viele!" -- liesl
texts["EP1_D04_DAY_END4"] = "Genug für neue Fenster im Wohnzimmer. Kein Durchzug mehr beim Abendessen." -- tobiah
texts["EP1_D04_DAY_END5"] = "Pah. Zu meiner Zeit hat der Stand ein ganzes Dach bezahlt. Aber ein guter Anfang, Mädchen." -- lucan
texts["EP1_D04_DAY_END6"] = "Dann verkaufe ich morgen doppelt so viel. Und jetzt: Wer will Suppe?" -- wrenna

-- Day 5
texts["EP1_D05_DAY_START1"] = "Guten Morgen! Ich bin Fennick, der Parkwächter. Sie sind sicher die neue Standbesitzerin!" -- fennick
texts["EP1_D05_DAY_START2"] = "Ist das ein Skateboard? Sind die im Park überhaupt erlaubt?" -- anselm
texts["EP1_D05_DAY_START3"] = "In meinem Park, junger Mann, ist alles erlaubt, was Leute zum Lächeln bringt." -- fennick
texts["EP1_D05_DAY_START4"] = "Der ganze Park spricht von Ihrem Gebäck. Die Enten vermutlich auch." -- fennick
texts["EP1_D05_DAY_START5"] = "Aber ein gut besuchter Stand braucht jemanden, der die Schlange bei Laune hält." -- fennick
texts["EP1_D05_DAY_START6"] = "Darum bringe ich Ihnen meinen Sohn Piran. Er skatet, er jongliert... manchmal hört er sogar zu." -- fennick
texts["EP1_D05_DAY_START7"] = "Papa. Echt jetzt. Das ist kein Jonglieren, das heißt Freestyle." -- piran
texts["EP1_D05_DAY_START8"] = "Er unterhält Ihre Kundschaft. Das hält ihn von Unfug ab und aus meinem Büro fern." -- fennick
texts["EP1_D05_DAY_START9"] = "Betrachten Sie ihn als Geschenk des Parks. Kostenlos, den ganzen Sommer lang!" -- fennick
texts["EP1_D05_DAY_START10"] = "Kostenlos? Mich hat keiner gefragt..." -- piran
texts["EP1_D05_DAY_START11"] = "Musste auch keiner! Los, mein Sohn. Mach der Dame Ehre." -- fennick

texts["EP1_D05_DAY_END1"] = "Ottilie! Dein Festkleid! Der Wettbewerb beginnt in einer Stunde!" -- mirabel
texts["EP1_D05_DAY_END2"] = "Ich habe dir gesagt, du sollst stillstehen und sauber bleiben. Woher kommt all der Schlamm?" -- mirabel
texts["EP1_D05_DAY_END3"] = "Ich will nicht zu diesem doofen Wettbewerb! Ich will mit Liesl spielen!" -- ottilie
texts["EP1_D05_DAY_END4"] = "Hey, hey! Nicht auf mich! Das ist mein einziges sauberes Hemd!" -- anselm
texts["EP1_D05_DAY_END5"] = "Schlammschlacht! Schlammschlacht!" -- liesl
texts["EP1_D05_DAY_END6"] = "Das kommt davon, wenn man sich an Imbissständen herumtreibt. Ottilie, wir gehen. SOFORT." -- mirabel
texts["EP1_D05_DAY_END7"] = "Anselm, du hast da was... überall. Der Schlauch liegt hinter dem Stand." -- wrenna

-- Day 6
texts["EP1_D06_DAY_START1"] = "Morgen. Ich... hab Kaffee gemacht. Für alle. Guck nicht so." -- anselm
texts["EP1_D06_DAY_START2"] = "Anselm hat Kaffee gemacht? Muss ich mir Sorgen machen? Was hast du kaputt gemacht?" -- wrenna
texts["EP1_D06_DAY_START3"] = "Nichts! Na ja, eine Tasse. Hör mal, wegen neulich... ach, egal. Später." -- anselm
texts["EP1_D06_DAY_START4"] = "Mirabel hat für mittags den großen Tisch an deinem Stand reserviert. Sie und zwei Freundinnen." -- odessa
texts["EP1_D06_DAY_START5"] = "Mirabel? An MEINEM Stand? Oh nein. Heute muss alles perfekt sein!" -- wrenna

texts["EP1_D06_DAY_END1"] = "Wren... wegen neulich. Tut mir leid, dass ich so ein Miesepeter war. Das Studium, alles." -- anselm
texts["EP1_D06_DAY_END2"] = "Ich weiß. Mama sagt, du hattest ein schweres Jahr. Du hättest es einfach sagen können." -- wrenna
texts["EP1_D06_DAY_END3"] = "Jedenfalls warst du heute großartig. Mirabel hätte fast gelächelt. Fast." -- wrenna
texts["EP1_D06_DAY_END4"] = "Sie hat drei Nachtische bestellt! Ich glaube, so sagt sie auch Entschuldigung." -- anselm
texts["EP1_D06_DAY_END5"] = "Also... darf ich noch ein bisschen bleiben? Ich werde langsam gut in Limonade." -- anselm
texts["EP1_D06_DAY_END6"] = "Er darf bleiben, solange er Kaffee kocht. Und wer füttert jetzt dieses Kaninchen?" -- odessa
texts["EP1_D06_DAY_END7"] = "Natürlich darfst du bleiben, du Dummerchen. In der Familie hilft man sich, weißt du noch?" -- wrenna

-- Day 7
texts["EP1_D07_DAY_START1"] = "Ah! Das ist also der kleine Stand, von dem die ganze Stadt flüstert. Ich bin Caspian." -- caspian
texts["EP1_D07_DAY_START2"] = "Ich schreibe über Essen, Madame. Restaurants zittern, wenn ich zur Gabel greife." -- caspian
texts["EP1_D07_DAY_START3"] = "Liebling, bitte. Da zittert niemand. Verzeihen Sie ihm, er hatte kein Frühstück." -- cressida
texts["EP1_D07_DAY_START4"] = "Einen wahren Koch erkennt man am einfachsten Gericht. Brot. Butter. Ehrlichkeit." -- caspian
texts["EP1_D07_DAY_START5"] = "Stellen Sie sich vor: eine Kruste, die beim Brechen singt, eine Krume so weich wie eine Wolke." -- caspian
texts["EP1_D07_DAY_START6"] = "Heute koste ich Ihr Essen und sage der Welt genau, was ich davon halte." -- caspian
texts["EP1_D07_DAY_START7"] = "Oh! Äh... dann lasse ich besser nichts anbrennen. Bitte, probieren Sie ein Gebäck." -- wrenna
texts["EP1_D07_DAY_START8"] = "Nein, nein. Ein Kritiker nimmt nie das erste Gebäck, das man ihm reicht. Er nimmt das zweite." -- caspian
texts["EP1_D07_DAY_START9"] = "Das macht er überall. Letzte Woche hat er einem Bäcker eine Stunde lang Vorträge gehalten." -- cressida
texts["EP1_D07_DAY_START10"] = "Nun gut. Sehen wir, was dieser bescheidene Stand zu bieten hat." -- caspian
texts["EP1_D07_DAY_START11"] = "Mmm. Blättrig. Buttrig. Warm. Ich brauche ein zweites, rein zu Forschungszwecken." -- caspian
texts["EP1_D07_DAY_START12"] = "Nehmen Sie, so viele Sie wollen! Heißt das, Sie schreiben etwas Nettes?" -- wrenna
texts["EP1_D07_DAY_START13"] = "Es heißt, Madame, dass ich wiederkomme. Bedienen Sie heute gut. Ich sehe zu." -- caspian

texts["EP1_D07_DAY_END1"] = "Mama! Papa! Ihr seid von eurer Reise zurück! Liesl, schau mal, wer da ist!" -- wrenna
texts["EP1_D07_DAY_END2"] = "Ihr hättet anrufen können. Ich hätte was gebacken... na ja, gebacken hab ich ja den ganzen Tag." -- wrenna
texts["EP1_D07_DAY_END3"] = "Wir haben angerufen, Wrenna. Viermal. Dein Telefon liegt wohl unter einem Stapel Servietten." -- oriel
texts["EP1_D07_DAY_END4"] = "Ein Imbissstand. Bei deinem Kopf für Zahlen. Nun, wir werden sehen, wie lange das gut geht." -- oriel
texts["EP1_D07_DAY_END5"] = "Hör nicht auf sie, Schätzchen. Wer spielt Fangen? Ich hab Bälle mitgebracht!" -- matthias
texts["EP1_D07_DAY_END6"] = "Hallo, Mama. Ja, ich bin auch hier. Nein, ich will nicht übers Studium reden." -- anselm

-- Day 8
texts["EP1_D08_DAY_START1"] = "Trupp, HALT! Nach Größe aufstellen! Pfadfinder drei, du auch!" -- ulric
texts["EP1_D08_DAY_START2"] = "Guten Morgen, Madame! Ulric, Leiter der Parkpfadfinder. Wir sind für das Mittagsabzeichen hier!" -- ulric
texts["EP1_D08_DAY_START3"] = "Das Mittagsabzeichen? Äh... willkommen! Was muss ein Pfadfinder dafür tun?" -- wrenna
texts["EP1_D08_DAY_START4"] = "Höflich bestellen, aufessen, Danke sagen. Hesper, weg mit dem Buch!" -- ulric
texts["EP1_D08_DAY_START5"] = "Das nennt man Lesen, Papa. Manche machen das zum Spaß." -- hesper
texts["EP1_D08_DAY_START6"] = "Zum großen Tisch, Trupp! IM GLEICHSCHRITT, MARSCH!" -- ulric

texts["EP1_D08_DAY_END2"] = "Pfadfinder. An einem Imbissstand. Zu meiner Zeit haben die am Lagerfeuer gekocht." -- mirabel
texts["EP1_D08_DAY_END3"] = "Trotzdem... ein ganzer Trupp hungriger Kinder und keine Beschwerde. Ich habe genau hingesehen." -- mirabel
texts["EP1_D08_DAY_END4"] = "War das ein Kompliment, Mirabel? Soll ich mir das Datum notieren?" -- wrenna
texts["EP1_D08_DAY_END5"] = "Bilde dir bloß nichts ein, meine Liebe. Das war eine Feststellung." -- mirabel
texts["EP1_D08_DAY_END6"] = "Mein Café bietet übrigens auch einen sehr netten Mittagstisch. Auf echten Tellern." -- mirabel
texts["EP1_D08_DAY_END7"] = "Ottilie, sag Tschüss. Wir haben... einiges zu überlegen." -- mirabel
texts["EP1_D08_DAY_END1"] = "Liesl! Liesl! Hast du die Pfadfinder gesehen? Einer hatte einen echten Kompass!" -- ottilie
texts["EP1_D08_DAY_END8"] = "Sie taut auf. Ich spüre es. Liesl, komm, hilf mir, das Kaninchen zu füttern!" -- wrenna

-- Day 9
texts["EP1_D09_DAY_START1"] = "Mama, darf Ottilie heute zum Stand kommen? Sie sagt, ihre Mama ist immer sauer." -- liesl
texts["EP1_D09_DAY_START2"] = "Mirabel ist nicht sauer, Schätzchen. Sie ist nur... furchtbar stolz auf ihr Café." -- wrenna
texts["EP1_D09_DAY_START3"] = "Sie beäugt die ganze Woche deine Schlange von der anderen Seite des Platzes. Das ist Neid." -- tobiah
texts["EP1_D09_DAY_START4"] = "Ihre Mutter verkaufte vor vierzig Jahren neben mir Brötchen. Gleiche Nase, gleiche Falte." -- lucan
texts["EP1_D09_DAY_START5"] = "Dann wird es Zeit, dass ihr mal jemand eine Limonade anbietet. Komm, Liesl, wir sind spät dran!" -- wrenna

texts["EP1_D09_DAY_END1"] = "Wrenna, meine Liebe... hast du einen Moment? Ohne kleine Lauscher?" -- mirabel
texts["EP1_D09_DAY_END2"] = "Natürlich. Ist etwas passiert? Hat Anselm wieder dein Fenster bespritzt?" -- wrenna
texts["EP1_D09_DAY_END3"] = "Nein. Es geht um Ottilie. Sie redet von nichts anderem als Liesl und deinem Gebäck." -- mirabel
texts["EP1_D09_DAY_END4"] = "Liesl ist genauso. Sie hat Ottilie heute früh ein Bild gemalt. Es ist hauptsächlich Zuckerguss." -- wrenna
texts["EP1_D09_DAY_END5"] = "In meinem Café ist es diese Woche sehr ruhig. Der ganze Park kommt jetzt wohl zu dir." -- mirabel
texts["EP1_D09_DAY_END6"] = "Vielleicht... könnten die Mädchen am Sonntag zusammen spielen. In meinem Café. Ich backe." -- mirabel
texts["EP1_D09_DAY_END7"] = "Ja, ja, ja! Dürfen wir, Mama? Bitte? Ich bin auch brav!" -- liesl
texts["EP1_D09_DAY_END8"] = "Und ich ziehe mein Matschkleid an! War nur Spaß, Mama. Meistens." -- ottilie
texts["EP1_D09_DAY_END9"] = "Sehr gern, Mirabel. Danke... wirklich. Liesl, geh und gib Ottilie dein Bild!" -- wrenna

-- Day 10
texts["EP1_D10_DAY_START1"] = "Wrenna, meine Liebe, ich habe dir etwas mitgebracht. Keine Angst, das sind nur Ordner." -- mirabel
texts["EP1_D10_DAY_START2"] = "Speisekarten, Preislisten, jeder Lieferant der Stadt. Dreißig Jahre meines Cafés." -- mirabel
texts["EP1_D10_DAY_START3"] = "Ein Stand, der den ganzen Park versorgt, gehört ordentlich geführt, nicht mit Glück." -- mirabel
texts["EP1_D10_DAY_START4"] = "Lies sie heute Abend. Und um Himmels willen, hör auf, den Enten gratis nachzuschenken." -- mirabel
texts["EP1_D10_DAY_START5"] = "Dreißig Jahre Ordner. Ich hätte einen Kuchen mitgebracht. Manche zeigen Liebe mit Papierkram." -- odessa
texts["EP1_D10_DAY_START6"] = "Das habe ich gehört, Odessa. Und jetzt los, meine Liebe. Deine Schlange wartet." -- mirabel
texts["EP1_D10_DAY_START7"] = "Danke, Mirabel. Wirklich. Ich lese jede Seite... gleich nach der Schicht." -- wrenna

texts["EP1_D10_DAY_END1"] = "Junge Frau, ich esse seit sechzig Jahren in diesem Park. Das beste Grillfleisch seit Lucans." -- senior01
texts["EP1_D10_DAY_END2"] = "Seit Lucans? Sie kannten meinen Schwiegervater, als er den Stand hatte?" -- wrenna
texts["EP1_D10_DAY_END3"] = "Dann kommen Sie morgen wieder! Die erste Limonade des Tages geht aufs Haus." -- wrenna
texts["EP1_D10_DAY_END4"] = "Du siehst erschöpft aus, Tobiah. Hier, eine Limonade für meinen liebsten Handwerker." -- wrenna
texts["EP1_D10_DAY_END5"] = "Zehn Tage, Wrenna. Zehn Tage, und das Wohnzimmer ist fertig. Komm und sieh es dir an!" -- tobiah
texts["EP1_D10_DAY_END6"] = "Mama, Augen zu! Nicht schummeln! Opa, halt ihre Hand!" -- liesl
texts["EP1_D10_DAY_END7"] = "Vorsicht, der alte Teppich liegt noch... nein, weg. Tobiah hat meinen Teppich weggeworfen." -- lucan
texts["EP1_D10_DAY_END8"] = "Oh... neue Fenster, frisch gestrichene Wände... wunderschön. Endlich ein echtes Zuhause." -- wrenna
texts["EP1_D10_DAY_END9"] = "Wurde auch Zeit. Ich hatte es satt, im Gästezimmer zwischen den Kisten zu schlafen." -- odessa
texts["EP1_D10_DAY_END10"] = "Ein Zimmer fertig, das ganze Haus noch vor uns. Morgen um die gleiche Zeit, Chefin?" -- tobiah
texts["EP1_D10_DAY_END11"] = "Morgen um die gleiche Zeit. Und übermorgen auch. Diese Familie gibt nicht auf!" -- wrenna

-- Challenge 4
texts["EP1_C04_LOST1"] = "Ich fürchte, wir können nicht länger warten. Einen schönen Tag noch, Madame." -- vip1
