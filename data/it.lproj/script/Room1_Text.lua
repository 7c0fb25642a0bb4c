-- The first episode's story lines: the opening scene (day 0) and the first day.

-- day 0
texts["EP1_D00_DAY_START1"] = "Finalmente a casa! Beh... una casa con i tubi che perdono e i muri scrostati." -- wrenna
texts["EP1_D00_DAY_START2"] = "Ha solo bisogno di un po’ d’amore. La sistemeremo, una stanza alla volta." -- tobiah
texts["EP1_D00_DAY_START3"] = "E con quali soldi, ragazzo mio? Sistemare una casa così vecchia costa una fortuna." -- lucan
texts["EP1_D00_DAY_START4"] = "Allora ce li guadagneremo. Ci sarà pure del lavoro da qualche parte in questa città." -- wrenna
texts["EP1_D00_DAY_START5"] = "C’è il mio vecchio chiosco nel parco. Nessuno ne apre le serrande da anni." -- lucan
texts["EP1_D00_DAY_START6"] = "Wrenna, la tua cucina in quel chiosco! La gente farebbe la fila tutto intorno al parco." -- tobiah
texts["EP1_D00_DAY_START7"] = "Posso aiutare anch’io? So contare le monete!" -- liesl
texts["EP1_D00_DAY_START8"] = "D’accordo! Domattina il chiosco riapre, e ogni moneta andrà in questa casa!" -- wrenna

-- Day 1
texts["EP1_D01_DAY_START1"] = "Eccolo qui... il nostro chiosco. E se non venisse nessuno?" -- wrenna
texts["EP1_D01_DAY_START2"] = "Verranno, tesoro. Tutto il parco profuma già dei tuoi dolci." -- tobiah
texts["EP1_D01_DAY_START3"] = "E se arrivassero tutti insieme? Non ho mai gestito un chiosco!" -- wrenna
texts["EP1_D01_DAY_START4"] = "Respiro profondo. Liesl, tesoro, vai a giocare vicino allo steccato, ma resta dove ti vedo." -- wrenna
texts["EP1_D01_DAY_START5"] = "Da ragazzo aiutavo il nonno al chiosco ogni estate. Ne conosco tutti i trucchi." -- tobiah
texts["EP1_D01_DAY_START6"] = "Grazie, ma credo di potercela fare da sola!" -- wrenna
texts["EP1_D01_DAY_START7"] = "Vai pure ad aiutare il nonno con gli scatoloni. Ti chiamo se ho bisogno." -- wrenna

texts["EP1_D01_DAY_END1"] = "Guarda, guarda. Il vecchio chiosco ha riaperto. Qualcuno doveva pur averne pietà." -- mirabel
texts["EP1_D01_DAY_END2"] = "Sono Mirabel, cara. Il caffè sulla piazza è mio. Tovaglie vere, clienti veri." -- mirabel
texts["EP1_D01_DAY_END3"] = "Anche noi oggi abbiamo avuto clienti veri. E parecchi, a dire il vero!" -- wrenna
texts["EP1_D01_DAY_END4"] = "Vedremo quanto dura. La fortuna del principiante raramente sopravvive all’estate." -- mirabel
texts["EP1_D01_DAY_END5"] = "Ottilie! Vieni, ce ne andiamo. E non toccare niente!" -- mirabel
texts["EP1_D01_DAY_END6"] = "Arrivo, mamma... Ciao, Liesl! I dolci della tua mamma hanno un profumo buonissimo." -- ottilie
