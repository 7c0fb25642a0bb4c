-- Title
texts["GAME_TITLE"] = "Mivella - Wrenna’s Hearth Haven"

-- Common
texts["dummy"] = ""
texts["LOADING"] = "Wird geladen..."
texts["QUIT_HEADER"] = "Beenden"
texts["QUESTION_QUIT"] = "Möchtest du das Spiel wirklich beenden?"
texts["CLICK_TO_CONTINUE"] = "Klicken, um fortzufahren..."
texts["DIGIT_GROUPING_SYMBOL"] = "."
texts["FRACTION_SYMBOL"] = "."

-- Errors
texts["ERROR"] = "Fehler"
texts["ERROR_HELP"] = "Bitte wende dich an die Stelle, bei der du dieses Spiel erworben hast, und bitte dort um Hilfe zu diesem Fehler:"
texts["ERROR_NO_DRIVER"] = "Kein Grafiktreiber installiert."
texts["ERROR_WRONG_DIRECTX"] = "Falsche DirectX-Version. DirectX 9 wird benötigt."
texts["ERROR_NO_HARDWARESUPPORT"] = "Keine Unterstützung für hardwarebeschleunigte Spiele."
texts["ERROR_OUT_OF_MEMORY"] = "Der Grafikkarte ist der Speicher ausgegangen. Stelle die Anzeige probeweise auf 16 Bit Farbtiefe um."
texts["ERROR_WRONG_DRIVER"] = "Der installierte Grafikkartentreiber funktioniert nicht richtig. Bitte installiere eine aktuelle Version."

-- Downloads
texts["DOWNLOAD_PACKAGE"] = "Dateien werden heruntergeladen"
texts["DOWNLOAD_PERCENTAGE"] = "%.1f%%"
texts["DOWNLOAD_ROAMING"] = "Du bist in einem Roaming-Netz. Möchtest du das Paket „%s“ herunterladen?"
texts["DOWNLOAD_INSUFFICIENT_SPACE"] = "Nicht genug Speicherplatz, um dieses Paket zu installieren. Bitte gib etwas Speicherplatz frei."
texts["DOWNLOAD_MB"] = "(%.2f MB)"
texts["DOWNLOAD_FREE_SPACE"] = "(%.2f MB frei)"
texts["DOWNLOAD_NOT_CONNECTED"] = "Du bist nicht mit dem Internet verbunden. Bitte stelle eine Verbindung zum Internet her."
texts["DOWNLOAD_MANIFEST_ERROR"] = "Beim Einrichten der Downloads ist ein Fehler aufgetreten. Bitte versuche es erneut oder wende dich an den technischen Support."
texts["DOWNLOAD_DL_ERROR"] = "Beim Herunterladen von „%s“ ist ein Fehler aufgetreten. Bitte versuche es erneut oder wende dich an den technischen Support."
texts["DOWNLOAD_INSTALL_ERROR"] = "Beim Installieren eines Downloads ist ein Fehler aufgetreten. Bitte versuche es erneut oder wende dich an den technischen Support."

-- Content status
texts["CONTENT_STATUS"] = "Inhaltsstatus"
texts["CONTENT_NAME_2"] = "Episode 2: Brackwasser-See"
texts["CONTENT_NAME_3"] = "Episode 3: Jollyvale"
texts["CONTENT_NAME_4"] = "Episode 4: Bauernmarkt"

-- Score pop-ups
texts["DELIVER_FULL_ORDER"] = "Komplette Bestellung!"
texts["DELIVER_FULL_ORDER_FMT"] = "+%s"
texts["DELIVER_COMBO"] = "Kombo!"
texts["DELIVER_COMBO_FMT"] = "+%s"
texts["DELIVER_COMBO_EXTRA_FMT"] = "x%s"
texts["QUICK_BONUS"] = "Tempo-Bonus!"
texts["QUICK_BONUS_FMT"] = "+%s"
texts["CHECKOUT_FMT"] = "+%s"
texts["CHECKOUT_TIP_FMT"] = "Trinkgeld +%s"
texts["CHECKOUT_COMBO"] = "Kassen-Kombo!"
texts["CHECKOUT_COMBO_FMT"] = "+%s"
texts["CHECKOUT_CHOICE_TIP"] = "Gute Wahl!"
texts["CHECKOUT_CHOICE_TIP_BONUS_FMT"] = "+%s"

-- Event scores
texts["EVENT_SCORE_ONE_DONE"] = "Gut gemacht!"
texts["EVENT_SCORE_ONE_DONE_FMT"] = "+%s"
texts["EVENT_SCORE_ALL_DONE"] = "Alles erledigt!"
texts["EVENT_SCORE_ALL_DONE_FMT"] = "+%s"

-- Mouse
texts["MOUSE_FOUND"] = "Hab dich, kleine Maus!"
texts["MOUSE_FOUND_FMT"] = "+%s"

-- Reservations
texts["RESERVATION_SUCCESS"] = "Reservierung eingehalten!"
texts["RESERVATION_SUCCESS_FMT"] = "+%s"
texts["RESERVATION_CALL_MISSED"] = "Anruf verpasst!"
texts["RESERVATION_FAILED"] = "Reservierung verpasst!"
texts["RESERVATION_MADE"] = "Tisch reserviert!"

-- First-shift tutorial
texts["TUTORIAL_QUESTION"] = "Soll ich dir zuerst zeigen, wie hier alles funktioniert?"
texts["TUTORIAL_0"] = "Mein allererster Tag! Hoffentlich weiß ich noch, wie das alles geht..."
texts["TUTORIAL_1"] = "Keine Sorge, Wrenna, ich helfe dir. Da kommt schon dein erster Kunde!"
texts["TUTORIAL_2"] = "Lass ihr einen Moment zum Aussuchen. Ihre Bestellung erscheint gleich in einer Sprechblase."
texts["TUTORIAL_3"] = "Wunderbar! Jetzt klick auf die Kundin, um ihr die Bestellung zu bringen."
texts["TUTORIAL_4"] = "Es hat ihr geschmeckt! Und schau, sie möchte schon bezahlen."
texts["TUTORIAL_5"] = "Bezahlt wird an der Kasse. Klick darauf, um das Geld einzusammeln."
texts["TUTORIAL_6"] = "Die Kasse... genau. Ich lasse sie lieber nicht warten!"
texts["TUTORIAL_6b"] = "Da kommen zwei Gäste für einen Tisch! Sobald sie bereit sind, nehme ich ihre Bestellung auf."
texts["TUTORIAL_7a"] = "Serviert! Jetzt lassen sie es sich schmecken und bezahlen danach an der Kasse."
texts["TUTORIAL_8"] = "Geschafft, alles bezahlt! Das macht ja richtig Spaß."
texts["TUTORIAL_9"] = "Vergiss den Tisch nicht! An einen schmutzigen Tisch setzt sich niemand."
texts["TUTORIAL_10"] = "Jawohl, Chef! Ich räume schnell auf."
texts["TUTORIAL_10a"] = "Iiih! War das etwa eine Maus?!"
texts["TUTORIAL_10b"] = "Eine Maus an unserem Stand? Nicht mit mir!"
texts["TUTORIAL_10c"] = "Schnell, klick darauf, bevor sie davonhuscht!"
texts["TUTORIAL_11"] = "Gut gefangen! Halt die Augen offen, hier verstecken sich gern kleine Mäuse."
texts["TUTORIAL_12"] = "Schnell servieren, alle glücklich machen und an der Kasse kassieren. Ich glaube, ich hab’s!"
texts["TUTORIAL_13"] = "Also dann, jetzt öffnen wir den Stand richtig!"

-- Challenges of the first venue
texts["CHALLENGE1_1"] = "Spar dir die Wege: Lauf während der Schicht nicht zu weit!"
texts["CHALLENGE1_2"] = "Meistere die besondere Aufgabe des Tages!"
texts["CHALLENGE1_3"] = "Verdiene 5 Tempo-Boni!"
texts["CHALLENGE1_4"] = "Fang die Mäuse, die sich am Stand verstecken!"
texts["CHALLENGE1_5"] = "Meistere die besondere Aufgabe des Tages!"
texts["CHALLENGE1_6"] = "Hoppla, das Tablett ist kaputt! Komm trotzdem gut durch den Tag."
texts["CHALLENGE1_7"] = "Serviere jede Bestellung komplett auf einmal!"
texts["CHALLENGE1_8"] = "Heute wollen alle nur Blumen!"
texts["CHALLENGE1_9"] = "Meistere die besondere Aufgabe des Tages!"
texts["CHALLENGE1_10"] = "Hol dir den ersten Stern in der ersten Hälfte der Schicht!"
texts["CHALLENGE1_11"] = "Ein besonderer Gast kommt! Sorg dafür, dass er rundum zufrieden ist."
texts["CHALLENGE1_12"] = "Meistere die besondere Aufgabe des Tages!"
texts["CHALLENGE1_13"] = "Begeistere Gäste jeder Art, bis sie vor Freude strahlen!"
texts["CHALLENGE1_14"] = "Heute kommen alle mit schlechter Laune. Mach ihnen gute!"
texts["CHALLENGE1_15"] = "Stell jedes Produkt mindestens einmal her!"
texts["VIP_FAILED"] = "Oh nein! Der besondere Gast ist enttäuscht gegangen."

-- Level challenge bar
texts["LIESL_FOOD"] = "Mittagessen für Liesls Freunde"

-- Scenery
texts["DEBUG_BIRD_AWAY"] = "Piep! Jetzt reicht’s, ich suche mir einen ruhigeren Baum!"

-- Level start
texts["SCORE"] = "Punkte:"

-- Airplane
texts["PLANE_DISTANCE"] = "Strecke:"
texts["PLANE_METERS"] = "%s m"
texts["PLANE_COINS"] = "%s/%s"
texts["PLANE_LAP"] = "Runde %s"
texts["NO_HIGHSCORES"] = "Noch keine Bestwerte. Ab in die Lüfte!"
texts["CLICK_TO_FLY"] = "KLICKEN UND ABHEBEN!"

language = "English"
