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

-- Day 2
texts["EP1_D02_DAY_START1"] = "Mauvaise nouvelle, ma chérie. L’orage de cette nuit a bien abîmé le stand." -- tobiah
texts["EP1_D02_DAY_START2"] = "Le store est déchiré, le banc est bancal et l’enseigne ne tient qu’à un clou." -- tobiah
texts["EP1_D02_DAY_START3"] = "Je réparerais bien tout moi-même, mais la maison a besoin de moi. Les tuyaux rechantent." -- tobiah
texts["EP1_D02_DAY_START4"] = "Alors voici ma boîte à outils. Un marteau et un sourire, il n’en faut pas plus !" -- tobiah
texts["EP1_D02_DAY_START5"] = "Un marteau et un sourire ? Tobiah, j’arrive à peine à accrocher un tableau !" -- wrenna
texts["EP1_D02_DAY_START6"] = "Tu vas y arriver. Répare entre deux clients, et attention à tes doigts." -- tobiah
texts["EP1_D02_DAY_START7"] = "Bon. Voici la liste pour la quincaillerie. Maintenant, va sauver nos tuyaux !" -- wrenna

texts["EP1_D02_DAY_END1"] = "Tadaa ! Le grand Lucan revient à son vieux stand ! Je vous ai manqué ?" -- lucan
texts["EP1_D02_DAY_END2"] = "Lucan ! Odessa ! Vous venez voir si votre vieux stand a survécu ?" -- wrenna
texts["EP1_D02_DAY_END3"] = "On vient fêter ça, ma fille ! Un stand qui survit à l’orage mérite un peu de magie." -- lucan
texts["EP1_D02_DAY_END4"] = "C’est un vrai lapin ? Où est-ce que tu l’as caché toute la journée ?" -- wrenna
texts["EP1_D02_DAY_END5"] = "Un magicien ne dévoile jamais ses secrets. Il a été très patient, le petit." -- lucan
texts["EP1_D02_DAY_END6"] = "Et maintenant, dites bonjour à... AÏE ! Il m’a mordu ! Quarante ans de scène, jamais mordu !" -- lucan
texts["EP1_D02_DAY_END7"] = "Il m’aime bien ! Maman, je peux le garder ? S’il te plaît, s’il te plaît !" -- liesl_follow
texts["EP1_D02_DAY_END8"] = "Bon... une mascotte, ça ne ferait pas de mal au stand. Mais c’est toi qui nettoies le clapier !" -- wrenna

-- Day 3
texts["EP1_D03_DAY_start1"] = "Anselm ? C’est vraiment toi ? Viens là, petit frère !" -- wrenna
texts["EP1_D03_DAY_start2"] = "Regarde-toi, tout grand ! Pourquoi tu ne nous as pas prévenus ?" -- wrenna
texts["EP1_D03_DAY_start3"] = "Maman dit que deux mains de plus ne te feraient pas de mal. Ce sont ses mots." -- anselm
texts["EP1_D03_DAY_start4"] = "Franchement ? Je n’avais rien de mieux à faire. La fac, ça n’a pas vraiment marché." -- anselm
texts["EP1_D03_DAY_start5"] = "Ne me regarde pas comme ça. Ce n’est pas grave, d’accord ?" -- anselm
texts["EP1_D03_DAY_start6"] = "J’ai juste besoin d’un endroit où rester un moment. Je dormirai par terre s’il le faut." -- anselm
texts["EP1_D03_DAY_start7"] = "Et s’il te plaît, pas de questions. Pas aujourd’hui." -- anselm
texts["EP1_D03_DAY_start8"] = "Joli stand, au fait. Ça sent meilleur que le resto U." -- anselm
texts["EP1_D03_DAY_start9"] = "Tu peux rester aussi longtemps que tu veux. En famille, on s’entraide." -- wrenna
texts["EP1_D03_DAY_start10"] = "Mais pas de mine boudeuse à mon stand ! Les clients sentent la mauvaise humeur." -- wrenna
texts["EP1_D03_DAY_start11"] = "Hum... où est-ce qu’on va bien pouvoir le loger ? La maison est pleine de cartons." -- wrenna
texts["EP1_D03_DAY_start12"] = "Je serai près de la clôture si on a besoin de moi. Ce qui n’arrivera pas." -- anselm

texts["EP1_D03_DAY_END1"] = "Ottilie tenait absolument à voir sa petite amie. Moi, je ne fais que la surveiller." -- mirabel
texts["EP1_D03_DAY_END2"] = "Liesl va être ravie. Une limonade pendant qu’elles jouent, Mirabel ?" -- wrenna
texts["EP1_D03_DAY_END3"] = "D’un stand ? Non merci, très chère. J’ai un café rempli de vrais verres." -- mirabel
texts["EP1_D03_DAY_END4"] = "Liesl, Liesl ! On joue à la marchande ! Moi, je suis le café, toi le stand !" -- ottilie
texts["EP1_D03_DAY_END5"] = "C’est qui, la dame qui prend de haut ? Elle regarde tout comme si c’était collant." -- anselm
texts["EP1_D03_DAY_END6"] = "C’est Mirabel. Sois gentil, Anselm... sa fille est la meilleure amie de Liesl." -- wrenna

-- Day 4
texts["EP1_D04_DAY_start"] = "Bonjour ! Oh, quel joli petit stand. Il est nouveau ? Ça sent divinement bon." -- starfern
texts["EP1_D04_DAY_start0"] = "Bonjour ! C’est notre quatrième jour. Bienvenue ! Et qui est ce petit bonhomme ?" -- wrenna
texts["EP1_D04_DAY_start1"] = "Voici Ashcombe. Dis bonjour, Ashcombe... non ? Il est un peu timide avec les inconnus." -- starfern
texts["EP1_D04_DAY_start2"] = "Je suis Starfern. On vient d’emménager derrière le parc et je ne connais encore personne." -- starfern
texts["EP1_D04_DAY_start3"] = "Nous non plus, à vrai dire. On s’est installés dans la vieille maison sur la colline." -- wrenna
texts["EP1_D04_DAY_start4"] = "La vieille maison sur la colline ? Avec la cheminée de travers ? On peut y vivre sans risque ?" -- starfern
texts["EP1_D04_DAY_start5"] = "En gros ! Le toit fuit un peu, l’escalier grince... et les tuyaux chantent la nuit." -- wrenna
texts["EP1_D04_DAY_start6"] = "C’est pour ça que je tiens ce stand. Chaque pièce sert à la retaper, une pièce à la fois." -- wrenna
texts["EP1_D04_DAY_start7"] = "Alors je serai votre première habituée. Ashcombe, arrête de manger les fleurs !" -- starfern

texts["EP1_D04_DAY_END1"] = "Bienvenue à la maison ! Attention, la troisième latte près de la porte bouge. Je m’en occupe." -- tobiah
texts["EP1_D04_DAY_END2"] = "Regarde, Tobiah ! Quatre jours, et le bocal est déjà à moitié plein." -- wrenna
texts["EP1_D04_DAY_END3"] = "Je les ai comptées deux fois ! Cent et... plein !" -- liesl
texts["EP1_D04_DAY_END4"] = "Assez pour de nouvelles fenêtres au salon. Fini les courants d’air au dîner." -- tobiah
texts["EP1_D04_DAY_END5"] = "Peuh. De mon temps, ce stand payait un toit entier. Mais c’est un bon début, ma fille." -- lucan
texts["EP1_D04_DAY_END6"] = "Alors demain, je vendrai deux fois plus. Bon, qui veut de la soupe ?" -- wrenna

-- Day 5
texts["EP1_D05_DAY_START1"] = "Bonjour ! Je suis Fennick, le gardien du parc. Vous êtes la nouvelle patronne du stand ?" -- fennick
texts["EP1_D05_DAY_START2"] = "C’est un skate ? C’est autorisé dans le parc, ça ?" -- anselm
texts["EP1_D05_DAY_START3"] = "Dans mon parc, jeune homme, tout ce qui fait sourire les gens est permis." -- fennick
texts["EP1_D05_DAY_START4"] = "Tout le parc parle de vos pâtisseries. Les canards aussi, je parie." -- fennick
texts["EP1_D05_DAY_START5"] = "Mais un stand aussi couru a besoin de quelqu’un pour distraire la file d’attente." -- fennick
texts["EP1_D05_DAY_START6"] = "Alors je vous amène mon fils, Piran. Il fait du skate, il jongle... parfois, il écoute même." -- fennick
texts["EP1_D05_DAY_START7"] = "Papa. Sérieux. On ne dit pas jongler, on dit freestyle." -- piran
texts["EP1_D05_DAY_START8"] = "Il amusera vos clients. Ça lui évitera les bêtises, et mon bureau." -- fennick
texts["EP1_D05_DAY_START9"] = "Considérez-le comme un cadeau du parc. Gratuit, tout l’été !" -- fennick
texts["EP1_D05_DAY_START10"] = "Gratuit ? Personne ne m’a demandé mon avis..." -- piran
texts["EP1_D05_DAY_START11"] = "Pas besoin ! Allez, fiston. Fais honneur à la dame." -- fennick

texts["EP1_D05_DAY_END1"] = "Ottilie ! Ta robe de concours ! Ça commence dans une heure !" -- mirabel
texts["EP1_D05_DAY_END2"] = "Je t’avais dit de rester sage et propre. D’où vient toute cette boue ?" -- mirabel
texts["EP1_D05_DAY_END3"] = "Je ne veux pas aller à ce concours idiot ! Je veux jouer avec Liesl !" -- ottilie
texts["EP1_D05_DAY_END4"] = "Hé, hé ! Pas sur moi ! C’est ma seule chemise propre !" -- anselm
texts["EP1_D05_DAY_END5"] = "Bataille de boue ! Bataille de boue !" -- liesl
texts["EP1_D05_DAY_END6"] = "Voilà ce qui arrive près d’un stand de nourriture. Ottilie, on s’en va. TOUT DE SUITE." -- mirabel
texts["EP1_D05_DAY_END7"] = "Anselm, tu as un petit quelque chose... partout. Le tuyau est derrière le stand." -- wrenna

-- Day 6
texts["EP1_D06_DAY_START1"] = "Salut. J’ai... fait du café. Pour tout le monde. Ne me regarde pas comme ça." -- anselm
texts["EP1_D06_DAY_START2"] = "Anselm a fait du café ? Je dois m’inquiéter ? Qu’est-ce que tu as cassé ?" -- wrenna
texts["EP1_D06_DAY_START3"] = "Rien ! Enfin, une tasse. Écoute, pour l’autre jour... laisse tomber. Plus tard." -- anselm
texts["EP1_D06_DAY_START4"] = "Mirabel a réservé la grande table de ton stand pour midi. Elle et deux amies." -- odessa
texts["EP1_D06_DAY_START5"] = "Mirabel ? À MON stand ? Oh non. Aujourd’hui, tout doit être parfait !" -- wrenna

texts["EP1_D06_DAY_END1"] = "Wren... pour l’autre jour. Pardon d’avoir été si grognon. La fac, le déménagement, tout ça." -- anselm
texts["EP1_D06_DAY_END2"] = "Je sais. Maman m’a dit que tu avais eu une année difficile. Tu aurais pu me le dire." -- wrenna
texts["EP1_D06_DAY_END3"] = "En tout cas, tu as été génial aujourd’hui. Mirabel a presque souri. Presque." -- wrenna
texts["EP1_D06_DAY_END4"] = "Elle a commandé trois desserts ! Je crois que c’est sa façon de s’excuser, à elle aussi." -- anselm
texts["EP1_D06_DAY_END5"] = "Alors... je peux rester encore un peu ? Je commence à maîtriser la limonade." -- anselm
texts["EP1_D06_DAY_END6"] = "Il peut rester tant qu’il fait le café. Bon, qui nourrit ce lapin ?" -- odessa
texts["EP1_D06_DAY_END7"] = "Bien sûr que tu peux rester, idiot. En famille, on s’entraide, tu te souviens ?" -- wrenna

-- Day 7
texts["EP1_D07_DAY_START1"] = "Ah ! Voici donc le petit stand dont toute la ville chuchote. Je suis Caspian." -- caspian
texts["EP1_D07_DAY_START2"] = "J’écris sur la cuisine, madame. Les restaurants tremblent quand je prends ma fourchette." -- caspian
texts["EP1_D07_DAY_START3"] = "Chéri, voyons. Personne ne tremble. Pardonnez-lui, il n’a pas pris de petit-déjeuner." -- cressida
texts["EP1_D07_DAY_START4"] = "Un vrai cuisinier se juge au plat le plus simple. Du pain. Du beurre. De l’honnêteté." -- caspian
texts["EP1_D07_DAY_START5"] = "Imaginez : une croûte qui chante quand on la rompt, une mie douce comme un nuage." -- caspian
texts["EP1_D07_DAY_START6"] = "Aujourd’hui, je goûterai votre cuisine et je dirai au monde ce que j’en pense." -- caspian
texts["EP1_D07_DAY_START7"] = "Oh ! Euh... alors j’ai intérêt à ne rien brûler. Tenez, goûtez une pâtisserie." -- wrenna
texts["EP1_D07_DAY_START8"] = "Non, non. Un critique ne prend jamais la première pâtisserie offerte. Il prend la deuxième." -- caspian
texts["EP1_D07_DAY_START9"] = "Il fait ça partout. La semaine dernière, il a fait la leçon à un boulanger pendant une heure." -- cressida
texts["EP1_D07_DAY_START10"] = "Fort bien. Voyons ce que ce modeste stand sait faire." -- caspian
texts["EP1_D07_DAY_START11"] = "Mmm. Feuilleté. Beurré. Tiède. Il m’en faudra un deuxième, pour la science." -- caspian
texts["EP1_D07_DAY_START12"] = "Prenez-en autant que vous voulez ! Ça veut dire que vous écrirez quelque chose de gentil ?" -- wrenna
texts["EP1_D07_DAY_START13"] = "Cela veut dire, madame, que je reviendrai. Servez bien aujourd’hui. Je vous observe." -- caspian

texts["EP1_D07_DAY_END1"] = "Maman ! Papa ! Vous êtes rentrés de voyage ! Liesl, regarde qui est là !" -- wrenna
texts["EP1_D07_DAY_END2"] = "Vous auriez pu appeler. J’aurais fait un gâteau... bon, j’ai fait des gâteaux toute la journée." -- wrenna
texts["EP1_D07_DAY_END3"] = "On a appelé, Wrenna. Quatre fois. Ton téléphone doit être sous une pile de serviettes." -- oriel
texts["EP1_D07_DAY_END4"] = "Un stand de nourriture, avec ta tête pour les chiffres. Bon, on verra combien de temps ça dure." -- oriel
texts["EP1_D07_DAY_END5"] = "Ne l’écoute pas, ma puce. Qui veut jouer à la balle ? J’ai apporté des balles !" -- matthias
texts["EP1_D07_DAY_END6"] = "Salut, maman. Oui, je suis là aussi. Non, je ne veux pas parler de la fac." -- anselm

-- Day 8
texts["EP1_D08_DAY_START1"] = "Troupe, HALTE ! En rang par taille ! Scout numéro trois, toi aussi !" -- ulric
texts["EP1_D08_DAY_START2"] = "Bonjour, madame ! Ulric, chef des scouts du parc. Nous venons pour le badge du déjeuner !" -- ulric
texts["EP1_D08_DAY_START3"] = "Le badge du déjeuner ? Euh... bienvenue ! Et que doit faire un scout pour l’avoir ?" -- wrenna
texts["EP1_D08_DAY_START4"] = "Commander poliment, finir son assiette, dire merci. Hesper, range ce livre !" -- ulric
texts["EP1_D08_DAY_START5"] = "Ça s’appelle lire, papa. Il y en a qui font ça pour le plaisir." -- hesper
texts["EP1_D08_DAY_START6"] = "À la grande table, troupe ! EN AVANT, MARCHE !" -- ulric

texts["EP1_D08_DAY_END2"] = "Des scouts. À un stand de nourriture. De mon temps, ils cuisinaient au feu de camp." -- mirabel
texts["EP1_D08_DAY_END3"] = "Pourtant... toute une troupe d’enfants affamés et pas une plainte. J’ai regardé. De près." -- mirabel
texts["EP1_D08_DAY_END4"] = "C’était un compliment, Mirabel ? Je note la date ?" -- wrenna
texts["EP1_D08_DAY_END5"] = "Ne te fais pas d’idées, très chère. C’était une simple remarque." -- mirabel
texts["EP1_D08_DAY_END6"] = "Mon café sert aussi de très bons déjeuners, tu sais. Dans de vraies assiettes." -- mirabel
texts["EP1_D08_DAY_END7"] = "Ottilie, dis au revoir. Nous avons... des choses à réfléchir." -- mirabel
texts["EP1_D08_DAY_END1"] = "Liesl ! Liesl ! Tu as vu les scouts ? Il y en avait un avec une vraie boussole !" -- ottilie
texts["EP1_D08_DAY_END8"] = "Elle s’adoucit. Je le sens. Liesl, viens m’aider à nourrir le lapin !" -- wrenna

-- Day 9
texts["EP1_D09_DAY_START1"] = "Maman, Ottilie peut venir au stand aujourd’hui ? Elle dit que sa maman est toujours fâchée." -- liesl
texts["EP1_D09_DAY_START2"] = "Mirabel n’est pas fâchée, ma chérie. Elle est juste... très occupée à être fière de son café." -- wrenna
texts["EP1_D09_DAY_START3"] = "Toute la semaine, elle a épié ta file depuis l’autre bout de la place. C’est de la jalousie." -- tobiah
texts["EP1_D09_DAY_START4"] = "Sa mère vendait des brioches à côté de mon stand il y a quarante ans. Même nez, même moue." -- lucan
texts["EP1_D09_DAY_START5"] = "Il est peut-être temps que quelqu’un lui offre une limonade. Viens, Liesl, on est en retard !" -- wrenna

texts["EP1_D09_DAY_END1"] = "Wrenna, très chère... je peux te parler ? Sans petites oreilles qui traînent ?" -- mirabel
texts["EP1_D09_DAY_END2"] = "Bien sûr. Il y a un problème ? Anselm a encore éclaboussé ta vitrine ?" -- wrenna
texts["EP1_D09_DAY_END3"] = "Non. C’est Ottilie. Elle ne parle plus que de Liesl et de tes pâtisseries." -- mirabel
texts["EP1_D09_DAY_END4"] = "Liesl, c’est pareil. Elle a fait un dessin pour Ottilie ce matin. C’est surtout du glaçage." -- wrenna
texts["EP1_D09_DAY_END5"] = "Mon café est bien calme cette semaine. J’imagine que tout le parc vient chez toi, maintenant." -- mirabel
texts["EP1_D09_DAY_END6"] = "Peut-être que... les filles pourraient jouer ensemble dimanche. Au café. Je ferai un gâteau." -- mirabel
texts["EP1_D09_DAY_END7"] = "Oui, oui, oui ! On peut, maman ? S’il te plaît ? Je serai sage !" -- liesl
texts["EP1_D09_DAY_END8"] = "Et je mettrai ma robe pleine de boue ! Je rigole, maman. Presque." -- ottilie
texts["EP1_D09_DAY_END9"] = "Avec plaisir, Mirabel. Merci... vraiment. Liesl, va donner ton dessin à Ottilie !" -- wrenna

-- Day 10
texts["EP1_D10_DAY_START1"] = "Wrenna, très chère, je t’ai apporté quelque chose. N’aie pas peur, ce sont des classeurs." -- mirabel
texts["EP1_D10_DAY_START2"] = "Des menus, des tarifs, tous les fournisseurs de la ville. Trente ans de mon café." -- mirabel
texts["EP1_D10_DAY_START3"] = "Un stand qui nourrit tout le parc doit être bien tenu, pas géré à la chance." -- mirabel
texts["EP1_D10_DAY_START4"] = "Lis-les ce soir. Et par pitié, arrête de resservir les canards gratuitement." -- mirabel
texts["EP1_D10_DAY_START5"] = "Trente ans de classeurs ! Moi, j’aurais apporté un gâteau. Chacun son style." -- odessa
texts["EP1_D10_DAY_START6"] = "Je t’ai entendue, Odessa. Allez, très chère, au travail. Ta file t’attend." -- mirabel
texts["EP1_D10_DAY_START7"] = "Merci, Mirabel. Vraiment. Je lirai chaque page... juste après le service." -- wrenna

texts["EP1_D10_DAY_END1"] = "Jeune dame, je mange dans ce parc depuis soixante ans. Meilleur barbecue depuis celui de Lucan." -- senior01
texts["EP1_D10_DAY_END2"] = "Depuis celui de Lucan ? Vous connaissiez mon beau-père quand il tenait le stand ?" -- wrenna
texts["EP1_D10_DAY_END3"] = "Alors revenez demain ! Votre première limonade du jour est offerte." -- wrenna
texts["EP1_D10_DAY_END4"] = "Tu as l’air épuisé, Tobiah. Tiens, une limonade pour mon bricoleur préféré." -- wrenna
texts["EP1_D10_DAY_END5"] = "Dix jours, Wrenna. Dix jours, et le salon est terminé. Viens voir !" -- tobiah
texts["EP1_D10_DAY_END6"] = "Maman, ferme les yeux ! On ne triche pas ! Grand-père, tiens-lui la main !" -- liesl
texts["EP1_D10_DAY_END7"] = "Attention au vieux tapis, il est encore... non, il a disparu. Tobiah a jeté mon tapis." -- lucan
texts["EP1_D10_DAY_END8"] = "Oh... des fenêtres neuves, des murs repeints... c’est magnifique. On se sent enfin chez soi." -- wrenna
texts["EP1_D10_DAY_END9"] = "Il était temps. J’en avais assez de dormir entre les cartons dans la chambre d’amis." -- odessa
texts["EP1_D10_DAY_END10"] = "Une pièce de finie, toute la maison à faire. Demain, même heure, patronne ?" -- tobiah
texts["EP1_D10_DAY_END11"] = "Demain, même heure. Et le jour d’après aussi. Cette famille n’abandonne jamais !" -- wrenna

-- Challenge 4
texts["EP1_C04_LOST1"] = "Je crains que nous ne puissions attendre davantage. Bonne journée, madame." -- vip1
