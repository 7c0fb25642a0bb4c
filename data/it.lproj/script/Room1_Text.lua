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

-- Day 2
texts["EP1_D02_DAY_START1"] = "Brutte notizie, amore. Il temporale di stanotte ha conciato male il chiosco." -- tobiah
texts["EP1_D02_DAY_START2"] = "Il tendone è strappato, la panchina traballa e l’insegna è appesa a un chiodo." -- tobiah
texts["EP1_D02_DAY_START3"] = "Sistemerei tutto io, ma la casa ha bisogno di me. I tubi hanno ricominciato a cantare." -- tobiah
texts["EP1_D02_DAY_START4"] = "Quindi ecco la mia cassetta degli attrezzi. Un martello e un sorriso, basta questo!" -- tobiah
texts["EP1_D02_DAY_START5"] = "Un martello e un sorriso? Tobiah, so a malapena appendere un quadro!" -- wrenna
texts["EP1_D02_DAY_START6"] = "Ce la farai. Ripara tra un cliente e l’altro, e attenta ai pollici." -- tobiah
texts["EP1_D02_DAY_START7"] = "Va bene. Ecco la lista per la ferramenta. Adesso vai a salvare i nostri tubi!" -- wrenna

texts["EP1_D02_DAY_END1"] = "Tadan! Il grande Lucan torna al suo vecchio chiosco! Vi sono mancato?" -- lucan
texts["EP1_D02_DAY_END2"] = "Lucan! Odessa! Siete venuti a vedere se il vostro vecchio chiosco è sopravvissuto?" -- wrenna
texts["EP1_D02_DAY_END3"] = "Siamo qui per festeggiare, ragazza! Un chiosco che supera un temporale merita un po’ di magia." -- lucan
texts["EP1_D02_DAY_END4"] = "È un coniglio vero? Dove l’hai tenuto nascosto tutto il giorno?" -- wrenna
texts["EP1_D02_DAY_END5"] = "Un mago non svela mai i suoi trucchi. È stato molto paziente, il piccoletto." -- lucan
texts["EP1_D02_DAY_END6"] = "E ora salutate... AHIA! Mi ha morso! Quarant’anni sul palco e mai un morso!" -- lucan
texts["EP1_D02_DAY_END7"] = "Gli piaccio! Mamma, posso tenerlo? Ti prego, ti prego, ti prego!" -- liesl_follow
texts["EP1_D02_DAY_END8"] = "Be’... direi che al chiosco serve una mascotte. Ma la gabbietta la pulisci tu!" -- wrenna

-- Day 3
texts["EP1_D03_DAY_start1"] = "Anselm? Sei proprio tu? Vieni qui, fratellino!" -- wrenna
texts["EP1_D03_DAY_start2"] = "Guardati, sei cresciuto! Perché non ci hai detto che arrivavi?" -- wrenna
texts["EP1_D03_DAY_start3"] = "La mamma dice che ti servono un paio di mani in più. Parole sue, non mie." -- anselm
texts["EP1_D03_DAY_start4"] = "Sinceramente? Non avevo di meglio da fare. L’università non è andata benissimo." -- anselm
texts["EP1_D03_DAY_start5"] = "Non guardarmi così. Non è niente di grave, va bene?" -- anselm
texts["EP1_D03_DAY_start6"] = "Mi serve solo un posto dove stare per un po’. Se serve, dormo anche per terra." -- anselm
texts["EP1_D03_DAY_start7"] = "E ti prego, niente domande. Non oggi." -- anselm
texts["EP1_D03_DAY_start8"] = "Bel chiosco, comunque. Profuma più della mensa universitaria." -- anselm
texts["EP1_D03_DAY_start9"] = "Puoi restare quanto vuoi. In famiglia ci si aiuta." -- wrenna
texts["EP1_D03_DAY_start10"] = "Ma niente musi lunghi al mio chiosco! I clienti il malumore lo sentono." -- wrenna
texts["EP1_D03_DAY_start11"] = "Mmh... dove lo sistemiamo? La casa è piena di scatoloni." -- wrenna
texts["EP1_D03_DAY_start12"] = "Sarò vicino alla staccionata, se qualcuno mi cerca. Ma nessuno mi cercherà." -- anselm

texts["EP1_D03_DAY_END1"] = "Ottilie ha insistito per venire a trovare la sua amichetta. Io sono qui solo a controllarla." -- mirabel
texts["EP1_D03_DAY_END2"] = "Liesl ne sarà felicissima. Ti va una limonata mentre giocano, Mirabel?" -- wrenna
texts["EP1_D03_DAY_END3"] = "Da un chiosco? No, grazie, cara. Ho un caffè pieno di bicchieri veri." -- mirabel
texts["EP1_D03_DAY_END4"] = "Liesl, Liesl! Giochiamo al negozio! Io sono il caffè e tu il chiosco!" -- ottilie
texts["EP1_D03_DAY_END5"] = "Chi è la signora con la puzza sotto il naso? Guarda tutto come se fosse appiccicoso." -- anselm
texts["EP1_D03_DAY_END6"] = "È Mirabel. Fai il bravo, Anselm... sua figlia è la migliore amica di Liesl." -- wrenna

-- Day 4
texts["EP1_D04_DAY_start"] = "Buongiorno! Oh, che chiosco delizioso. È nuovo? C’è un profumo meraviglioso." -- starfern
texts["EP1_D04_DAY_start0"] = "Buongiorno! È il nostro quarto giorno. Benvenuta! E questo piccolino chi è?" -- wrenna
texts["EP1_D04_DAY_start1"] = "Lui è Ashcombe. Saluta, Ashcombe... no? È un po’ timido con chi non conosce." -- starfern
texts["EP1_D04_DAY_start2"] = "Io sono Starfern. Ci siamo appena trasferiti dietro il parco e non conosco ancora nessuno." -- starfern
texts["EP1_D04_DAY_start3"] = "Neanche noi, a dire il vero. Ci siamo trasferiti nella vecchia casa sulla collina." -- wrenna
texts["EP1_D04_DAY_start4"] = "La vecchia casa sulla collina? Quella col comignolo storto? Ma è sicura?" -- starfern
texts["EP1_D04_DAY_start5"] = "Più o meno! Il tetto gocciola un po’, le scale scricchiolano... e di notte i tubi cantano." -- wrenna
texts["EP1_D04_DAY_start6"] = "Per questo gestisco il chiosco. Ogni moneta serve a sistemarla, una stanza alla volta." -- wrenna
texts["EP1_D04_DAY_start7"] = "Allora sarò la tua prima cliente abituale. Ashcombe, smettila di mangiare i fiori!" -- starfern

texts["EP1_D04_DAY_END1"] = "Bentornata! Attenta, la terza asse dalla porta è staccata. Ci sto lavorando." -- tobiah
texts["EP1_D04_DAY_END2"] = "Guarda, Tobiah! Quattro giorni e il barattolo è già mezzo pieno." -- wrenna
texts["EP1_D04_DAY_END3"] = "Le ho contate due volte! Cento e... tantissime!" -- liesl
texts["EP1_D04_DAY_END4"] = "Basta per le finestre nuove in soggiorno. Niente più spifferi a cena." -- tobiah
texts["EP1_D04_DAY_END5"] = "Mah. Ai miei tempi quel chiosco pagava un tetto intero. Però è un buon inizio, ragazza." -- lucan
texts["EP1_D04_DAY_END6"] = "Allora domani venderò il doppio. E adesso, chi vuole la minestra?" -- wrenna

-- Day 5
texts["EP1_D05_DAY_START1"] = "Buongiorno! Sono Fennick, il custode del parco. Tu sei la nuova padrona del chiosco!" -- fennick
texts["EP1_D05_DAY_START2"] = "Quello è uno skateboard? Ma sono permessi nel parco?" -- anselm
texts["EP1_D05_DAY_START3"] = "Nel mio parco, giovanotto, è permesso tutto ciò che fa sorridere la gente." -- fennick
texts["EP1_D05_DAY_START4"] = "Tutto il parco parla dei tuoi dolci. Anche le anatre, sospetto." -- fennick
texts["EP1_D05_DAY_START5"] = "Ma un chiosco così affollato ha bisogno di qualcuno che tenga allegra la fila." -- fennick
texts["EP1_D05_DAY_START6"] = "Ti ho portato mio figlio Piran. Va sullo skate, fa il giocoliere... a volte perfino ascolta." -- fennick
texts["EP1_D05_DAY_START7"] = "Papà. Dai. Non si chiama giocoleria, si chiama freestyle." -- piran
texts["EP1_D05_DAY_START8"] = "Intratterrà i tuoi clienti. Così sta lontano dai guai e dal mio ufficio." -- fennick
texts["EP1_D05_DAY_START9"] = "Consideralo un regalo del parco. Gratis, per tutta l’estate!" -- fennick
texts["EP1_D05_DAY_START10"] = "Gratis? Nessuno l’ha chiesto a me..." -- piran
texts["EP1_D05_DAY_START11"] = "Non ce n’era bisogno! Forza, figliolo. Fai fare bella figura alla signora." -- fennick

texts["EP1_D05_DAY_END1"] = "Ottilie! Il vestito del concorso! Comincia tra un’ora!" -- mirabel
texts["EP1_D05_DAY_END2"] = "Ti avevo detto di stare ferma e pulita. Da dove viene tutto questo fango?" -- mirabel
texts["EP1_D05_DAY_END3"] = "Non voglio andare a quello stupido concorso! Voglio giocare con Liesl!" -- ottilie
texts["EP1_D05_DAY_END4"] = "Ehi, ehi! Non a me! È l’unica camicia pulita che ho!" -- anselm
texts["EP1_D05_DAY_END5"] = "Battaglia di fango! Battaglia di fango!" -- liesl
texts["EP1_D05_DAY_END6"] = "Ecco cosa succede vicino a un chiosco. Ottilie, ce ne andiamo. SUBITO." -- mirabel
texts["EP1_D05_DAY_END7"] = "Anselm, hai qualcosa qui... dappertutto. La canna dell’acqua è dietro il chiosco." -- wrenna

-- Day 6
texts["EP1_D06_DAY_START1"] = "Buongiorno. Ho... fatto il caffè. Per tutti. Non guardarmi così." -- anselm
texts["EP1_D06_DAY_START2"] = "Anselm ha fatto il caffè? Devo preoccuparmi? Cos’hai rotto?" -- wrenna
texts["EP1_D06_DAY_START3"] = "Niente! Be’, una tazza. Senti, per l’altro giorno... lascia stare. Dopo." -- anselm
texts["EP1_D06_DAY_START4"] = "Mirabel ha prenotato il tavolo grande del tuo chiosco per pranzo. Lei e due amiche." -- odessa
texts["EP1_D06_DAY_START5"] = "Mirabel? Al MIO chiosco? Oh no. Oggi deve essere tutto perfetto!" -- wrenna

texts["EP1_D06_DAY_END1"] = "Wren... per l’altro giorno. Scusa se sono stato così musone. L’università, il trasloco, tutto." -- anselm
texts["EP1_D06_DAY_END2"] = "Lo so. La mamma mi ha detto che hai avuto un anno difficile. Potevi dirmelo e basta." -- wrenna
texts["EP1_D06_DAY_END3"] = "Comunque oggi sei stato bravissimo. Mirabel ha quasi sorriso. Quasi." -- wrenna
texts["EP1_D06_DAY_END4"] = "Ha ordinato tre dolci! Credo sia il suo modo di chiedere scusa." -- anselm
texts["EP1_D06_DAY_END5"] = "Allora... posso restare ancora un po’? Con le limonate sto migliorando." -- anselm
texts["EP1_D06_DAY_END6"] = "Può restare finché continua a fare il caffè. E adesso, chi dà da mangiare al coniglio?" -- odessa
texts["EP1_D06_DAY_END7"] = "Certo che puoi restare, sciocchino. In famiglia ci si aiuta, ricordi?" -- wrenna

-- Day 7
texts["EP1_D07_DAY_START1"] = "Ah! Dunque è questo il chioschetto di cui parla tutta la città. Io sono Caspian." -- caspian
texts["EP1_D07_DAY_START2"] = "Scrivo di cucina, signora. I ristoranti tremano quando prendo in mano la forchetta." -- caspian
texts["EP1_D07_DAY_START3"] = "Caro, ti prego. Nessuno trema. Lo scusi, non ha fatto colazione." -- cressida
texts["EP1_D07_DAY_START4"] = "Un vero cuoco si giudica dal piatto più semplice. Pane. Burro. Onestà." -- caspian
texts["EP1_D07_DAY_START5"] = "Immagini: una crosta che canta quando la spezzi, una mollica soffice come una nuvola." -- caspian
texts["EP1_D07_DAY_START6"] = "Oggi assaggerò il tuo cibo e dirò al mondo esattamente cosa ne penso." -- caspian
texts["EP1_D07_DAY_START7"] = "Oh! Ehm... allora sarà meglio non bruciare niente. Prego, assaggi un dolce." -- wrenna
texts["EP1_D07_DAY_START8"] = "No, no. Un critico non prende mai il primo dolce offerto. Prende il secondo." -- caspian
texts["EP1_D07_DAY_START9"] = "Lo fa dappertutto. La settimana scorsa ha fatto la predica a un fornaio per un’ora." -- cressida
texts["EP1_D07_DAY_START10"] = "Molto bene. Vediamo di cosa è capace questo umile chiosco." -- caspian
texts["EP1_D07_DAY_START11"] = "Mmm. Friabile. Burroso. Caldo. Me ne servirà un secondo, solo per ricerca." -- caspian
texts["EP1_D07_DAY_START12"] = "Ne prenda quanti ne vuole! Vuol dire che scriverà qualcosa di carino?" -- wrenna
texts["EP1_D07_DAY_START13"] = "Vuol dire, signora, che tornerò. Oggi serva bene. La tengo d’occhio." -- caspian

texts["EP1_D07_DAY_END1"] = "Mamma! Papà! Siete tornati dal viaggio! Liesl, guarda chi c’è!" -- wrenna
texts["EP1_D07_DAY_END2"] = "Potevate telefonare. Avrei preparato qualcosa... be’, ho sfornato dolci tutto il giorno." -- wrenna
texts["EP1_D07_DAY_END3"] = "Abbiamo chiamato, Wrenna. Quattro volte. Il tuo telefono sarà sotto una pila di tovaglioli." -- oriel
texts["EP1_D07_DAY_END4"] = "Un chiosco. Con la testa che hai per i numeri. Be’, vedremo quanto dura." -- oriel
texts["EP1_D07_DAY_END5"] = "Non darle retta, tesoro. Chi vuole giocare a palla? Ho portato le palline!" -- matthias
texts["EP1_D07_DAY_END6"] = "Ciao, mamma. Sì, ci sono anch’io. No, non voglio parlare dell’università." -- anselm

-- Day 8
texts["EP1_D08_DAY_START1"] = "Squadra, ALT! In fila per altezza! Scout numero tre, anche tu!" -- ulric
texts["EP1_D08_DAY_START2"] = "Buongiorno, signora! Ulric, capo degli scout del parco. Siamo qui per il distintivo del pranzo!" -- ulric
texts["EP1_D08_DAY_START3"] = "Il distintivo del pranzo? Ehm... benvenuti! E cosa deve fare uno scout per averlo?" -- wrenna
texts["EP1_D08_DAY_START4"] = "Ordinare con educazione, finire il piatto, dire grazie. Hesper, metti via quel libro!" -- ulric
texts["EP1_D08_DAY_START5"] = "Si chiama leggere, papà. C’è chi lo fa per divertimento." -- hesper
texts["EP1_D08_DAY_START6"] = "Al tavolo grande, squadra! AVANTI, MARSCH!" -- ulric

texts["EP1_D08_DAY_END2"] = "Scout. A un chiosco. Ai miei tempi cucinavano sul fuoco da campo." -- mirabel
texts["EP1_D08_DAY_END3"] = "Eppure... una squadra intera di bambini affamati e nemmeno una lamentela. Ho guardato bene." -- mirabel
texts["EP1_D08_DAY_END4"] = "Era un complimento, Mirabel? Devo segnarmi la data?" -- wrenna
texts["EP1_D08_DAY_END5"] = "Non farti strane idee, cara. Era un’osservazione." -- mirabel
texts["EP1_D08_DAY_END6"] = "Anche il mio caffè fa dei pranzi ottimi, sai. Su piatti veri." -- mirabel
texts["EP1_D08_DAY_END7"] = "Ottilie, saluta. Abbiamo... alcune cose a cui pensare." -- mirabel
texts["EP1_D08_DAY_END1"] = "Liesl! Liesl! Hai visto gli scout? Uno aveva una bussola vera!" -- ottilie
texts["EP1_D08_DAY_END8"] = "Si sta addolcendo. Lo sento. Liesl, vieni ad aiutarmi a dar da mangiare al coniglio!" -- wrenna

-- Day 9
texts["EP1_D09_DAY_START1"] = "Mamma, Ottilie può venire al chiosco oggi? Dice che la sua mamma è sempre arrabbiata." -- liesl
texts["EP1_D09_DAY_START2"] = "Mirabel non è arrabbiata, tesoro. È solo... molto impegnata a essere fiera del suo caffè." -- wrenna
texts["EP1_D09_DAY_START3"] = "È tutta la settimana che fissa la tua fila dall’altra parte della piazza. Io la chiamo gelosia." -- tobiah
texts["EP1_D09_DAY_START4"] = "Sua madre vendeva panini accanto al mio chiosco quarant’anni fa. Stesso naso, stesso cipiglio." -- lucan
texts["EP1_D09_DAY_START5"] = "Allora forse è ora che qualcuno le offra una limonata. Dai, Liesl, siamo in ritardo!" -- wrenna

texts["EP1_D09_DAY_END1"] = "Wrenna, cara... posso parlarti? Senza orecchie piccole in ascolto?" -- mirabel
texts["EP1_D09_DAY_END2"] = "Certo. È successo qualcosa? Anselm ti ha di nuovo schizzato la vetrina?" -- wrenna
texts["EP1_D09_DAY_END3"] = "No. È Ottilie. Non fa che parlare di Liesl e dei tuoi dolci." -- mirabel
texts["EP1_D09_DAY_END4"] = "Liesl è uguale. Stamattina ha fatto un disegno per Ottilie. È quasi tutto glassa." -- wrenna
texts["EP1_D09_DAY_END5"] = "Il mio caffè è molto tranquillo questa settimana. Ormai tutto il parco viene da te." -- mirabel
texts["EP1_D09_DAY_END6"] = "Forse... le bambine potrebbero giocare insieme domenica. Al mio caffè. Preparo io un dolce." -- mirabel
texts["EP1_D09_DAY_END7"] = "Sì, sì, sì! Possiamo, mamma? Ti prego! Farò la brava!" -- liesl
texts["EP1_D09_DAY_END8"] = "E mi metto il vestito col fango! Scherzo, mamma. Più o meno." -- ottilie
texts["EP1_D09_DAY_END9"] = "Volentieri, Mirabel. Grazie... davvero. Liesl, vai a dare il disegno a Ottilie!" -- wrenna

-- Day 10
texts["EP1_D10_DAY_START1"] = "Wrenna, cara, ti ho portato una cosa. Non fare quella faccia, sono solo cartelline." -- mirabel
texts["EP1_D10_DAY_START2"] = "Menù, listini, tutti i fornitori della città. Trent’anni del mio caffè." -- mirabel
texts["EP1_D10_DAY_START3"] = "Un chiosco che sfama tutto il parco va gestito come si deve, non a fortuna." -- mirabel
texts["EP1_D10_DAY_START4"] = "Leggile stasera. E per carità, smettila di offrire il bis alle anatre." -- mirabel
texts["EP1_D10_DAY_START5"] = "Trent’anni di cartelline. Io avrei portato una torta. C’è chi vuol bene a suon di scartoffie." -- odessa
texts["EP1_D10_DAY_START6"] = "Ti ho sentita, Odessa. Su, cara, al lavoro. La tua fila ti aspetta." -- mirabel
texts["EP1_D10_DAY_START7"] = "Grazie, Mirabel. Davvero. Leggerò ogni pagina... appena finito il turno." -- wrenna

texts["EP1_D10_DAY_END1"] = "Signorina, mangio in questo parco da sessant’anni. La grigliata migliore da quella di Lucan." -- senior01
texts["EP1_D10_DAY_END2"] = "Da quella di Lucan? Conosceva mio suocero quando gestiva il chiosco?" -- wrenna
texts["EP1_D10_DAY_END3"] = "Allora torni domani! La prima limonata della giornata la offre la casa." -- wrenna
texts["EP1_D10_DAY_END4"] = "Sembri distrutto, Tobiah. Tieni, una limonata per il mio tuttofare preferito." -- wrenna
texts["EP1_D10_DAY_END5"] = "Dieci giorni, Wrenna. Dieci giorni e il soggiorno è finito. Vieni a vedere!" -- tobiah
texts["EP1_D10_DAY_END6"] = "Mamma, chiudi gli occhi! Non sbirciare! Nonno, tienila per mano!" -- liesl
texts["EP1_D10_DAY_END7"] = "Attenta al vecchio tappeto, c’è ancora... no, non c’è più. Tobiah ha buttato il mio tappeto." -- lucan
texts["EP1_D10_DAY_END8"] = "Oh... finestre nuove, pareti appena dipinte... è bellissimo. Finalmente sembra casa." -- wrenna
texts["EP1_D10_DAY_END9"] = "Era ora. Ero stufa di dormire tra gli scatoloni nella stanza degli ospiti." -- odessa
texts["EP1_D10_DAY_END10"] = "Una stanza finita, tutta la casa da fare. Domani alla stessa ora, capo?" -- tobiah
texts["EP1_D10_DAY_END11"] = "Domani alla stessa ora. E anche dopodomani. Questa famiglia non si arrende!" -- wrenna

-- Challenge 4
texts["EP1_C04_LOST1"] = "Temo che non possiamo aspettare oltre. Buona giornata, signora." -- vip1
