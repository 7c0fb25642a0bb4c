-- The first episode's story lines: the opening scene (day 0) and the first day.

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
