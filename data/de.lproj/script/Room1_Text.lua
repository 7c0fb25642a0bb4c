-- The first episode's story lines: the opening scene (day 0) and the first day.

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
