-- The first episode's story lines: the opening scene (day 0) and the first day.

-- day 0
texts["EP1_D00_DAY_START1"] = "Enfin chez nous ! Enfin... une maison aux tuyaux qui fuient et aux murs qui s’écaillent." -- wrenna
texts["EP1_D00_DAY_START2"] = "Elle a juste besoin d’un peu d’amour. On la retapera, une pièce après l’autre." -- tobiah
texts["EP1_D00_DAY_START3"] = "Et avec quel argent, mon garçon ? Retaper une maison aussi vieille coûte une fortune." -- lucan
texts["EP1_D00_DAY_START4"] = "Alors on le gagnera. Il doit bien y avoir du travail quelque part dans cette ville." -- wrenna
texts["EP1_D00_DAY_START5"] = "Il y a mon vieux stand dans le parc. Personne n’a ouvert ses volets depuis des années." -- lucan
texts["EP1_D00_DAY_START6"] = "Wrenna, ta cuisine à ce stand ! Les gens feraient la queue tout autour du parc." -- tobiah
texts["EP1_D00_DAY_START7"] = "Je peux aider aussi ? Je sais compter les pièces !" -- liesl
texts["EP1_D00_DAY_START8"] = "C’est décidé ! Demain matin, le stand rouvre, et chaque pièce ira dans cette maison !" -- wrenna

-- Day 1
texts["EP1_D01_DAY_START1"] = "Nous y voilà... notre propre stand. Et si personne ne venait ?" -- wrenna
texts["EP1_D01_DAY_START2"] = "Ils viendront, ma chérie. Tout le parc sent déjà tes pâtisseries." -- tobiah
texts["EP1_D01_DAY_START3"] = "Et s’ils arrivent tous en même temps ? Je n’ai jamais tenu de stand !" -- wrenna
texts["EP1_D01_DAY_START4"] = "On respire. Liesl, ma puce, va jouer près de la barrière, mais reste là où je te vois." -- wrenna
texts["EP1_D01_DAY_START5"] = "Petit, j’aidais Grand-père à ce stand chaque été. J’en connais toutes les ficelles." -- tobiah
texts["EP1_D01_DAY_START6"] = "Merci, mais je crois que je vais me débrouiller toute seule !" -- wrenna
texts["EP1_D01_DAY_START7"] = "Vas-y, aide Grand-père à déballer les cartons. Je t’appelle si j’ai besoin de toi." -- wrenna

texts["EP1_D01_DAY_END1"] = "Tiens, tiens. Le vieux stand a rouvert. Il fallait bien que quelqu’un en ait pitié." -- mirabel
texts["EP1_D01_DAY_END2"] = "Je suis Mirabel, ma chère. Le café de la place est à moi. De vraies nappes, de vrais clients." -- mirabel
texts["EP1_D01_DAY_END3"] = "Nous aussi, on a eu de vrais clients aujourd’hui. Et pas qu’un peu !" -- wrenna
texts["EP1_D01_DAY_END4"] = "On verra combien de temps ça dure. La chance du débutant survit rarement à l’été." -- mirabel
texts["EP1_D01_DAY_END5"] = "Ottilie ! Viens, on s’en va. Et ne touche à rien !" -- mirabel
texts["EP1_D01_DAY_END6"] = "J’arrive, maman... Au revoir, Liesl ! Les gâteaux de ta maman sentent trop bon." -- ottilie
