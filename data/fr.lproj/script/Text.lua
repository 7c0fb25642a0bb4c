-- Title
texts["GAME_TITLE"] = "Mivella - Wrenna’s Hearth Haven"

-- Common
texts["dummy"] = ""
texts["LOADING"] = "Chargement..."
texts["QUIT_HEADER"] = "Quitter"
texts["QUESTION_QUIT"] = "Voulez-vous vraiment quitter ?"
texts["CLICK_TO_CONTINUE"] = "Cliquez pour continuer..."
texts["DIGIT_GROUPING_SYMBOL"] = " "
texts["FRACTION_SYMBOL"] = "."

-- Errors
texts["ERROR"] = "Erreur"
texts["ERROR_HELP"] = "Veuillez vous rendre là où vous avez obtenu ce jeu et demander de l’aide concernant cette erreur :"
texts["ERROR_NO_DRIVER"] = "Aucun pilote vidéo installé."
texts["ERROR_WRONG_DIRECTX"] = "Mauvaise version de DirectX. DirectX 9 est requis."
texts["ERROR_NO_HARDWARESUPPORT"] = "Aucune prise en charge des jeux à accélération matérielle."
texts["ERROR_OUT_OF_MEMORY"] = "La carte vidéo manque de mémoire. Essayez de passer l’affichage en couleurs 16 bits."
texts["ERROR_WRONG_DRIVER"] = "Le pilote de carte vidéo installé ne fonctionne pas correctement. Veuillez installer une version à jour."

-- Downloads
texts["DOWNLOAD_PACKAGE"] = "Téléchargement des fichiers"
texts["DOWNLOAD_PERCENTAGE"] = "%.1f%%"
texts["DOWNLOAD_ROAMING"] = "Vous êtes en itinérance. Voulez-vous télécharger le pack « %s » ?"
texts["DOWNLOAD_INSUFFICIENT_SPACE"] = "Espace insuffisant pour installer ce pack. Veuillez libérer de l’espace."
texts["DOWNLOAD_MB"] = "(%.2f Mo)"
texts["DOWNLOAD_FREE_SPACE"] = "(%.2f Mo libres)"
texts["DOWNLOAD_NOT_CONNECTED"] = "Vous n’êtes pas connecté à Internet. Veuillez vous connecter à Internet."
texts["DOWNLOAD_MANIFEST_ERROR"] = "Une erreur est survenue lors de la configuration des téléchargements. Veuillez réessayer ou contacter le support technique."
texts["DOWNLOAD_DL_ERROR"] = "Une erreur est survenue lors du téléchargement de « %s ». Veuillez réessayer ou contacter le support technique."
texts["DOWNLOAD_INSTALL_ERROR"] = "Une erreur est survenue lors de l’installation d’un téléchargement. Veuillez réessayer ou contacter le support technique."

-- Content status
texts["CONTENT_STATUS"] = "État du contenu"
texts["CONTENT_NAME_2"] = "Épisode 2 : Lac Brackwater"
texts["CONTENT_NAME_3"] = "Épisode 3 : Jollyvale"
texts["CONTENT_NAME_4"] = "Épisode 4 : Marché fermier"

-- Score pop-ups
texts["DELIVER_FULL_ORDER"] = "Commande complète !"
texts["DELIVER_FULL_ORDER_FMT"] = "+%s"
texts["DELIVER_COMBO"] = "Combo !"
texts["DELIVER_COMBO_FMT"] = "+%s"
texts["DELIVER_COMBO_EXTRA_FMT"] = "x%s"
texts["QUICK_BONUS"] = "Bonus rapidité !"
texts["QUICK_BONUS_FMT"] = "+%s"
texts["CHECKOUT_FMT"] = "+%s"
texts["CHECKOUT_TIP_FMT"] = "Pourboire +%s"
texts["CHECKOUT_COMBO"] = "Combo à la caisse !"
texts["CHECKOUT_COMBO_FMT"] = "+%s"
texts["CHECKOUT_CHOICE_TIP"] = "Excellent choix !"
texts["CHECKOUT_CHOICE_TIP_BONUS_FMT"] = "+%s"

-- Event scores
texts["EVENT_SCORE_ONE_DONE"] = "Bien joué !"
texts["EVENT_SCORE_ONE_DONE_FMT"] = "+%s"
texts["EVENT_SCORE_ALL_DONE"] = "Tout est fait !"
texts["EVENT_SCORE_ALL_DONE_FMT"] = "+%s"

-- Mouse
texts["MOUSE_FOUND"] = "Attrapée, petite souris !"
texts["MOUSE_FOUND_FMT"] = "+%s"

-- Reservations
texts["RESERVATION_SUCCESS"] = "Réservation honorée !"
texts["RESERVATION_SUCCESS_FMT"] = "+%s"
texts["RESERVATION_CALL_MISSED"] = "Appel manqué !"
texts["RESERVATION_FAILED"] = "Réservation perdue !"
texts["RESERVATION_MADE"] = "Table réservée !"

-- First-shift tutorial
texts["TUTORIAL_QUESTION"] = "Tu veux que je te montre d’abord comment tout fonctionne ?"
texts["TUTORIAL_0"] = "Mon tout premier jour ! J’espère que je me souviens encore de tout..."
texts["TUTORIAL_1"] = "Ne t’inquiète pas, Wrenna, je vais te guider. Voilà ton premier client !"
texts["TUTORIAL_2"] = "Laisse-lui un instant pour choisir. Sa commande va apparaître dans une bulle."
texts["TUTORIAL_3"] = "Parfait ! Maintenant, clique sur la cliente pour lui donner sa commande."
texts["TUTORIAL_4"] = "Elle a adoré ! Et regarde, elle est prête à payer."
texts["TUTORIAL_5"] = "Les clients paient à la caisse. Clique dessus pour encaisser."
texts["TUTORIAL_6"] = "La caisse... d’accord. Je ferais mieux de ne pas la faire attendre !"
texts["TUTORIAL_6b"] = "Voilà deux clients pour une table ! Je prendrai leur commande dès qu’ils seront prêts."
texts["TUTORIAL_7a"] = "Servi ! Ils vont se régaler, puis ils paieront à la caisse."
texts["TUTORIAL_8"] = "Ouf, tout est payé ! C’est vraiment amusant."
texts["TUTORIAL_9"] = "N’oublie pas la table ! Personne ne veut s’asseoir à une table sale."
texts["TUTORIAL_10"] = "Oui, chef ! Je file ranger tout ça."
texts["TUTORIAL_10a"] = "Iiih ! C’était une souris ?!"
texts["TUTORIAL_10b"] = "Une souris à notre stand ? Pas question !"
texts["TUTORIAL_10c"] = "Vite, clique dessus avant qu’elle ne file !"
texts["TUTORIAL_11"] = "Bien attrapée ! Ouvre l’œil, les petites souris adorent se cacher par ici."
texts["TUTORIAL_12"] = "Servir vite, garder tout le monde souriant et encaisser à la caisse. Je crois que j’ai compris !"
texts["TUTORIAL_13"] = "Allez, ouvrons le stand pour de vrai !"

-- Challenges of the first venue
texts["CHALLENGE1_1"] = "Économise tes pas : ne marche pas trop pendant le service !"
texts["CHALLENGE1_2"] = "Accomplis la mission spéciale du jour !"
texts["CHALLENGE1_3"] = "Gagne 5 bonus rapidité !"
texts["CHALLENGE1_4"] = "Attrape les souris qui rôdent autour du stand !"
texts["CHALLENGE1_5"] = "Accomplis la mission spéciale du jour !"
texts["CHALLENGE1_6"] = "Oups, le plateau est cassé ! Tiens bon quand même."
texts["CHALLENGE1_7"] = "Sers chaque commande complète, en une seule fois !"
texts["CHALLENGE1_8"] = "Aujourd’hui, tout le monde veut des fleurs !"
texts["CHALLENGE1_9"] = "Accomplis la mission spéciale du jour !"
texts["CHALLENGE1_10"] = "Obtiens ta première étoile dans la première moitié du service !"
texts["CHALLENGE1_11"] = "Un invité très spécial arrive ! Fais en sorte qu’il reparte ravi."
texts["CHALLENGE1_12"] = "Accomplis la mission spéciale du jour !"
texts["CHALLENGE1_13"] = "Ravis chaque type de client jusqu’à ce qu’il rayonne !"
texts["CHALLENGE1_14"] = "Aujourd’hui, tout le monde arrive grincheux. Redonne-leur le sourire !"
texts["CHALLENGE1_15"] = "Prépare chaque produit de la carte au moins une fois !"
texts["VIP_FAILED"] = "Oh non ! L’invité spécial est reparti déçu."

-- Level challenge bar
texts["LIESL_FOOD"] = "Déjeuner des amis de Liesl"

-- Scenery
texts["DEBUG_BIRD_AWAY"] = "Cui-cui ! Ça suffit, je pars trouver un arbre plus calme !"

-- Level start
texts["SCORE"] = "Score :"

-- Airplane
texts["PLANE_DISTANCE"] = "Distance :"
texts["PLANE_METERS"] = "%s m"
texts["PLANE_COINS"] = "%s/%s"
texts["PLANE_LAP"] = "Tour %s"
texts["NO_HIGHSCORES"] = "Pas encore de records. À toi le ciel !"
texts["CLICK_TO_FLY"] = "CLIQUEZ POUR VOLER !"

language = "English"
