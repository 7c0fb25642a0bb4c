-- Title
texts["GAME_TITLE"] = "Mivella - Wrenna’s Hearth Haven"

-- Common
texts["dummy"] = ""
texts["LOADING"] = "Laden..."
texts["QUIT_HEADER"] = "Afsluiten"
texts["QUESTION_QUIT"] = "Weet je zeker dat je wilt afsluiten?"
texts["CLICK_TO_CONTINUE"] = "Klik om verder te gaan..."
texts["DIGIT_GROUPING_SYMBOL"] = "."
texts["FRACTION_SYMBOL"] = ","

-- Errors
texts["ERROR"] = "Fout"
texts["ERROR_HELP"] = "Ga naar de plek waar je dit spel hebt verkregen en vraag daar om hulp bij deze fout:"
texts["ERROR_NO_DRIVER"] = "Geen videostuurprogramma geïnstalleerd."
texts["ERROR_WRONG_DIRECTX"] = "Verkeerde versie van DirectX. DirectX 9 is vereist."
texts["ERROR_NO_HARDWARESUPPORT"] = "Geen ondersteuning voor hardwareversnelde spellen."
texts["ERROR_OUT_OF_MEMORY"] = "De videokaart heeft geen geheugen meer. Probeer je scherm op 16-bits kleuren te zetten."
texts["ERROR_WRONG_DRIVER"] = "Het geïnstalleerde stuurprogramma van je videokaart werkt niet goed. Probeer een recente versie te installeren."

-- Downloads
texts["DOWNLOAD_PACKAGE"] = "Bestanden downloaden"
texts["DOWNLOAD_PERCENTAGE"] = "%.1f%%"
texts["DOWNLOAD_ROAMING"] = "Je zit op een roamingnetwerk. Wil je het pakket “%s” downloaden?"
texts["DOWNLOAD_INSUFFICIENT_SPACE"] = "Onvoldoende ruimte om dit pakket te installeren. Maak wat ruimte vrij."
texts["DOWNLOAD_MB"] = "(%.2f MB)"
texts["DOWNLOAD_FREE_SPACE"] = "(%.2f MB vrij)"
texts["DOWNLOAD_NOT_CONNECTED"] = "Je bent niet verbonden met internet. Maak verbinding met internet."
texts["DOWNLOAD_MANIFEST_ERROR"] = "Er is een fout opgetreden bij het instellen van de downloads. Probeer het opnieuw of neem contact op met de technische ondersteuning."
texts["DOWNLOAD_DL_ERROR"] = "Er is een fout opgetreden bij het downloaden van “%s”. Probeer het opnieuw of neem contact op met de technische ondersteuning."
texts["DOWNLOAD_INSTALL_ERROR"] = "Er is een fout opgetreden bij het installeren van een download. Probeer het opnieuw of neem contact op met de technische ondersteuning."

-- Content status
texts["CONTENT_STATUS"] = "Status van de inhoud"
texts["CONTENT_NAME_2"] = "Aflevering 2: Brackwatermeer"
texts["CONTENT_NAME_3"] = "Aflevering 3: Jollyvale"
texts["CONTENT_NAME_4"] = "Aflevering 4: Boerenmarkt"

-- Score pop-ups
texts["DELIVER_FULL_ORDER"] = "Volledige bestelling!"
texts["DELIVER_FULL_ORDER_FMT"] = "+%s"
texts["DELIVER_COMBO"] = "Combo!"
texts["DELIVER_COMBO_FMT"] = "+%s"
texts["DELIVER_COMBO_EXTRA_FMT"] = "x%s"
texts["QUICK_BONUS"] = "Snelheidsbonus!"
texts["QUICK_BONUS_FMT"] = "+%s"
texts["CHECKOUT_FMT"] = "+%s"
texts["CHECKOUT_TIP_FMT"] = "Fooi +%s"
texts["CHECKOUT_COMBO"] = "Kassacombo!"
texts["CHECKOUT_COMBO_FMT"] = "+%s"
texts["CHECKOUT_CHOICE_TIP"] = "Goede keuze!"
texts["CHECKOUT_CHOICE_TIP_BONUS_FMT"] = "+%s"

-- Event scores
texts["EVENT_SCORE_ONE_DONE"] = "Goed gedaan!"
texts["EVENT_SCORE_ONE_DONE_FMT"] = "+%s"
texts["EVENT_SCORE_ALL_DONE"] = "Alles klaar!"
texts["EVENT_SCORE_ALL_DONE_FMT"] = "+%s"

-- Mouse
texts["MOUSE_FOUND"] = "Hebbes, muisje!"
texts["MOUSE_FOUND_FMT"] = "+%s"

-- Reservations
texts["RESERVATION_SUCCESS"] = "Reservering nagekomen!"
texts["RESERVATION_SUCCESS_FMT"] = "+%s"
texts["RESERVATION_CALL_MISSED"] = "Gemiste oproep!"
texts["RESERVATION_FAILED"] = "Reservering verloren!"
texts["RESERVATION_MADE"] = "Tafel gereserveerd!"

-- First-shift tutorial
texts["TUTORIAL_QUESTION"] = "Zal ik je eerst laten zien hoe alles werkt?"
texts["TUTORIAL_0"] = "Mijn allereerste dag! Ik hoop dat ik nog weet hoe dit allemaal werkt..."
texts["TUTORIAL_1"] = "Maak je geen zorgen, Wrenna, ik help je. Daar komt je eerste klant al!"
texts["TUTORIAL_2"] = "Geef haar even de tijd om te kiezen. Haar bestelling verschijnt zo in een wolkje."
texts["TUTORIAL_3"] = "Prachtig! Klik nu op de klant om haar de bestelling te geven."
texts["TUTORIAL_4"] = "Ze vond het heerlijk! En kijk, ze wil al betalen."
texts["TUTORIAL_5"] = "Klanten betalen bij de kassa. Klik erop om het geld te innen."
texts["TUTORIAL_6"] = "De kassa... precies. Ik kan haar maar beter niet laten wachten!"
texts["TUTORIAL_6b"] = "Daar komen twee gasten voor een tafel! Ik neem hun bestelling op zodra ze klaar zijn."
texts["TUTORIAL_7a"] = "Opgediend! Nu genieten ze van hun eten en daarna betalen ze bij de kassa."
texts["TUTORIAL_8"] = "Pfoe, alles betaald! Dit is eigenlijk best leuk."
texts["TUTORIAL_9"] = "Vergeet de tafel niet! Niemand wil aan een vieze tafel zitten."
texts["TUTORIAL_10"] = "Ja, baas! Ik ga meteen opruimen."
texts["TUTORIAL_10a"] = "Iiieh! Was dat een muis?!"
texts["TUTORIAL_10b"] = "Een muis bij ons kraampje? Mooi niet!"
texts["TUTORIAL_10c"] = "Snel, klik erop voordat hij wegschiet!"
texts["TUTORIAL_11"] = "Goed gevangen! Houd je ogen open, kleine muisjes verstoppen zich hier graag."
texts["TUTORIAL_12"] = "Snel serveren, iedereen blij houden en afrekenen bij de kassa. Ik denk dat ik het snap!"
texts["TUTORIAL_13"] = "Goed, nu gaan we het kraampje echt openen!"

-- Challenges of the first venue
texts["CHALLENGE1_1"] = "Spaar je voeten: loop niet te ver tijdens deze dienst!"
texts["CHALLENGE1_2"] = "Voltooi de speciale opdracht van vandaag!"
texts["CHALLENGE1_3"] = "Verdien 5 snelheidsbonussen!"
texts["CHALLENGE1_4"] = "Vang de muizen die rond het kraampje sluipen!"
texts["CHALLENGE1_5"] = "Voltooi de speciale opdracht van vandaag!"
texts["CHALLENGE1_6"] = "Oeps, het dienblad is kapot! Kom de dag toch goed door."
texts["CHALLENGE1_7"] = "Serveer elke bestelling compleet, in één keer!"
texts["CHALLENGE1_8"] = "Vandaag wil iedereen bloemen!"
texts["CHALLENGE1_9"] = "Voltooi de speciale opdracht van vandaag!"
texts["CHALLENGE1_10"] = "Verdien je eerste ster in de eerste helft van de dienst!"
texts["CHALLENGE1_11"] = "Er komt een heel speciale gast! Zorg dat hij blij vertrekt."
texts["CHALLENGE1_12"] = "Voltooi de speciale opdracht van vandaag!"
texts["CHALLENGE1_13"] = "Maak elk soort klant dolgelukkig!"
texts["CHALLENGE1_14"] = "Vandaag komt iedereen chagrijnig binnen. Vrolijk ze op!"
texts["CHALLENGE1_15"] = "Maak elk product op het menu minstens één keer!"
texts["VIP_FAILED"] = "O nee! De speciale gast is teleurgesteld vertrokken."

-- Level challenge bar
texts["LIESL_FOOD"] = "Lunch voor Liesls vriendjes"

-- Scenery
texts["DEBUG_BIRD_AWAY"] = "Tjilp! Nu is het genoeg, ik zoek een rustigere boom!"

-- Level start
texts["SCORE"] = "Score:"

-- Airplane
texts["PLANE_DISTANCE"] = "Afstand:"
texts["PLANE_METERS"] = "%s m"
texts["PLANE_COINS"] = "%s/%s"
texts["PLANE_LAP"] = "Ronde %s"
texts["NO_HIGHSCORES"] = "Nog geen topscores. De lucht in!"
texts["CLICK_TO_FLY"] = "KLIK OM TE VLIEGEN!"

language = "English"
