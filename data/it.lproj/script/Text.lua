-- Title
texts["GAME_TITLE"] = "Mivella - Wrenna's Hearth Haven"

-- Common
texts["dummy"] = ""
texts["LOADING"] = "Caricamento..."
texts["QUIT_HEADER"] = "Esci"
texts["QUESTION_QUIT"] = "Vuoi davvero uscire?"
texts["CLICK_TO_CONTINUE"] = "Clicca per continuare..."
texts["DIGIT_GROUPING_SYMBOL"] = "."
texts["FRACTION_SYMBOL"] = ","

-- Errors
texts["ERROR"] = "Errore"
texts["ERROR_HELP"] = "Visita il sito in cui hai acquistato questo gioco e chiedi assistenza per questo errore:"
texts["ERROR_NO_DRIVER"] = "Nessun driver video installato."
texts["ERROR_WRONG_DIRECTX"] = "Versione di DirectX errata. È necessario DirectX 9."
texts["ERROR_NO_HARDWARESUPPORT"] = "Nessun supporto per i giochi con accelerazione hardware."
texts["ERROR_OUT_OF_MEMORY"] = "La scheda video ha esaurito la memoria. Prova a impostare lo schermo a colori a 16 bit."
texts["ERROR_WRONG_DRIVER"] = "Il driver della scheda video installato non funziona correttamente. Prova a installare una versione aggiornata."

-- Downloads
texts["DOWNLOAD_PACKAGE"] = "Download dei file in corso"
texts["DOWNLOAD_PERCENTAGE"] = "%.1f%%"
texts["DOWNLOAD_ROAMING"] = "Sei in roaming. Vuoi scaricare il pacchetto ''%s''?"
texts["DOWNLOAD_INSUFFICIENT_SPACE"] = "Spazio insufficiente per installare questo pacchetto. Libera un po' di spazio."
texts["DOWNLOAD_MB"] = "(%.2f MB)"
texts["DOWNLOAD_FREE_SPACE"] = "(%.2f MB liberi)"
texts["DOWNLOAD_NOT_CONNECTED"] = "Non sei connesso a Internet. Connettiti a Internet."
texts["DOWNLOAD_MANIFEST_ERROR"] = "Si è verificato un errore durante la configurazione dei download. Riprova o contatta l'assistenza tecnica."
texts["DOWNLOAD_DL_ERROR"] = "Si è verificato un errore durante il download di ''%s''. Riprova o contatta l'assistenza tecnica."
texts["DOWNLOAD_INSTALL_ERROR"] = "Si è verificato un errore durante l'installazione di un download. Riprova o contatta l'assistenza tecnica."

-- Content status
texts["CONTENT_STATUS"] = "Stato dei contenuti"
texts["CONTENT_NAME_2"] = "Episodio 2: Lago Brackwater"
texts["CONTENT_NAME_3"] = "Episodio 3: Jollyvale"
texts["CONTENT_NAME_4"] = "Episodio 4: Mercato contadino"

-- Score pop-ups
texts["DELIVER_FULL_ORDER"] = "Ordine completo!"
texts["DELIVER_FULL_ORDER_FMT"] = "+%s"
texts["DELIVER_COMBO"] = "Combo!"
texts["DELIVER_COMBO_FMT"] = "+%s"
texts["DELIVER_COMBO_EXTRA_FMT"] = "x%s"
texts["QUICK_BONUS"] = "Bonus velocità!"
texts["QUICK_BONUS_FMT"] = "+%s"
texts["CHECKOUT_FMT"] = "+%s"
texts["CHECKOUT_TIP_FMT"] = "Mancia +%s"
texts["CHECKOUT_COMBO"] = "Combo alla cassa!"
texts["CHECKOUT_COMBO_FMT"] = "+%s"
texts["CHECKOUT_CHOICE_TIP"] = "Ottima scelta!"
texts["CHECKOUT_CHOICE_TIP_BONUS_FMT"] = "+%s"

-- Event scores
texts["EVENT_SCORE_ONE_DONE"] = "Ben fatto!"
texts["EVENT_SCORE_ONE_DONE_FMT"] = "+%s"
texts["EVENT_SCORE_ALL_DONE"] = "Tutto fatto!"
texts["EVENT_SCORE_ALL_DONE_FMT"] = "+%s"

-- Mouse
texts["MOUSE_FOUND"] = "Preso, topolino!"
texts["MOUSE_FOUND_FMT"] = "+%s"

-- Reservations
texts["RESERVATION_SUCCESS"] = "Prenotazione rispettata!"
texts["RESERVATION_SUCCESS_FMT"] = "+%s"
texts["RESERVATION_CALL_MISSED"] = "Chiamata persa!"
texts["RESERVATION_FAILED"] = "Prenotazione persa!"
texts["RESERVATION_MADE"] = "Tavolo prenotato!"

-- First-shift tutorial
texts["TUTORIAL_QUESTION"] = "Vuoi che ti mostri prima come funziona tutto?"
texts["TUTORIAL_0"] = "Il mio primissimo giorno! Spero di ricordarmi ancora come funziona tutto..."
texts["TUTORIAL_1"] = "Tranquilla, Wrenna, ti guido io. Ecco il tuo primo cliente!"
texts["TUTORIAL_2"] = "Lasciale un momento per scegliere. Il suo ordine apparirà in una nuvoletta."
texts["TUTORIAL_3"] = "Benissimo! Ora clicca sulla cliente per consegnarle l'ordine."
texts["TUTORIAL_4"] = "Le è piaciuto tantissimo! E guarda, è pronta a pagare."
texts["TUTORIAL_5"] = "I clienti pagano alla cassa. Cliccaci sopra per incassare."
texts["TUTORIAL_6"] = "La cassa... giusto. Meglio non farla aspettare!"
texts["TUTORIAL_6b"] = "Arrivano due ospiti per un tavolo! Prenderò la loro ordinazione appena saranno pronti."
texts["TUTORIAL_7a"] = "Servito! Ora si godranno il pasto e poi pagheranno alla cassa."
texts["TUTORIAL_8"] = "Fiuu, tutto pagato! È proprio divertente."
texts["TUTORIAL_9"] = "Non dimenticare il tavolo! Nessuno vuole sedersi a un tavolo sporco."
texts["TUTORIAL_10"] = "Sissignore! Vado subito a sistemare."
texts["TUTORIAL_10a"] = "Aiuto! Era un topo?!"
texts["TUTORIAL_10b"] = "Un topo al nostro chiosco? Non se ne parla!"
texts["TUTORIAL_10c"] = "Presto, cliccaci sopra prima che scappi!"
texts["TUTORIAL_11"] = "Bella presa! Tieni gli occhi aperti, ai topolini piace nascondersi qui intorno."
texts["TUTORIAL_12"] = "Servire in fretta, far sorridere tutti e incassare alla cassa. Credo di aver capito!"
texts["TUTORIAL_13"] = "Bene, ora apriamo il chiosco sul serio!"

-- Challenges of the first venue
texts["CHALLENGE1_1"] = "Risparmia i passi: non camminare troppo durante il turno!"
texts["CHALLENGE1_2"] = "Completa l'incarico speciale del giorno!"
texts["CHALLENGE1_3"] = "Ottieni 5 bonus velocità!"
texts["CHALLENGE1_4"] = "Acchiappa i topi che si aggirano per il chiosco!"
texts["CHALLENGE1_5"] = "Completa l'incarico speciale del giorno!"
texts["CHALLENGE1_6"] = "Ops, il vassoio è rotto! Cavatela lo stesso."
texts["CHALLENGE1_7"] = "Servi ogni ordine completo, tutto in una volta!"
texts["CHALLENGE1_8"] = "Oggi tutti vogliono fiori!"
texts["CHALLENGE1_9"] = "Completa l'incarico speciale del giorno!"
texts["CHALLENGE1_10"] = "Conquista la prima stella nella prima metà del turno!"
texts["CHALLENGE1_11"] = "Arriva un ospite molto speciale! Fai in modo che se ne vada soddisfatto."
texts["CHALLENGE1_12"] = "Completa l'incarico speciale del giorno!"
texts["CHALLENGE1_13"] = "Rendi raggiante ogni tipo di cliente!"
texts["CHALLENGE1_14"] = "Oggi arrivano tutti di malumore. Tirali su!"
texts["CHALLENGE1_15"] = "Prepara ogni prodotto del menu almeno una volta!"
texts["VIP_FAILED"] = "Oh no! L'ospite speciale se n'è andato deluso."

-- Level challenge bar
texts["LIESL_FOOD"] = "Pranzo per gli amici di Liesl"

-- Scenery
texts["DEBUG_BIRD_AWAY"] = "Cip! Adesso basta, vado a cercarmi un albero più tranquillo!"

-- Level start
texts["SCORE"] = "Punteggio:"

-- Airplane
texts["PLANE_DISTANCE"] = "Distanza:"
texts["PLANE_METERS"] = "%s m"
texts["PLANE_COINS"] = "%s/%s"
texts["PLANE_LAP"] = "Giro %s"
texts["NO_HIGHSCORES"] = "Ancora nessun record. Prendi il volo!"
texts["CLICK_TO_FLY"] = "CLICCA PER VOLARE!"

language = "English"
