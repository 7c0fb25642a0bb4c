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
texts["EP1_D00_DAY_START1"] = "¡Por fin en casa! Bueno... una casa con tuberías que gotean y paredes desconchadas." -- wrenna
texts["EP1_D00_DAY_START2"] = "Solo necesita un poco de cariño. La arreglaremos habitación por habitación." -- tobiah
texts["EP1_D00_DAY_START3"] = "¿Y con qué dinero, muchacho? Arreglar una casa tan vieja cuesta una fortuna." -- lucan
texts["EP1_D00_DAY_START4"] = "Pues lo ganaremos. Tiene que haber trabajo en algún sitio de este pueblo." -- wrenna
texts["EP1_D00_DAY_START5"] = "Está mi viejo puesto de comida en el parque. Hace años que nadie abre sus persianas." -- lucan
texts["EP1_D00_DAY_START6"] = "¡Wrenna, tu cocina en ese puesto! La gente haría cola alrededor de todo el parque." -- tobiah
texts["EP1_D00_DAY_START7"] = "¿Puedo ayudar yo también? ¡Sé contar las monedas!" -- liesl
texts["EP1_D00_DAY_START8"] = "¡De acuerdo! Mañana por la mañana el puesto vuelve a abrir, ¡y cada moneda irá a esta casa!" -- wrenna

-- Day 1
texts["EP1_D01_DAY_START1"] = "Así que esto es... nuestro propio puesto. ¿Y si no viene nadie?" -- wrenna
texts["EP1_D01_DAY_START2"] = "Vendrán, cariño. Todo el parque huele ya a tus pasteles." -- tobiah
texts["EP1_D01_DAY_START3"] = "¿Y si vienen todos a la vez? ¡Nunca he llevado un puesto!" -- wrenna
texts["EP1_D01_DAY_START4"] = "Respira hondo. Liesl, cielo, ve a jugar junto a la valla, pero quédate donde pueda verte." -- wrenna
texts["EP1_D01_DAY_START5"] = "De niño ayudaba al abuelo con este puesto cada verano. Conozco todos sus trucos." -- tobiah
texts["EP1_D01_DAY_START6"] = "Gracias, ¡pero creo que puedo arreglármelas sola!" -- wrenna
texts["EP1_D01_DAY_START7"] = "Anda, ve a ayudar al abuelo a deshacer las cajas. Te llamo si te necesito." -- wrenna

texts["EP1_D01_DAY_END1"] = "Vaya, vaya. El viejo puesto vuelve a abrir. Supongo que alguien tenía que apiadarse de él." -- mirabel
texts["EP1_D01_DAY_END2"] = "Soy Mirabel, querida. El café de la plaza es mío. Manteles de verdad, clientes de verdad." -- mirabel
texts["EP1_D01_DAY_END3"] = "Nosotros también hemos tenido clientes de verdad hoy. ¡Y bastantes, por cierto!" -- wrenna
texts["EP1_D01_DAY_END4"] = "Ya veremos cuánto dura. La suerte del principiante rara vez sobrevive al verano." -- mirabel
texts["EP1_D01_DAY_END5"] = "¡Ottilie! Vamos, nos vamos. ¡Y no toques nada!" -- mirabel
texts["EP1_D01_DAY_END6"] = "Ya voy, mamá... ¡Adiós, Liesl! Los pasteles de tu mamá huelen riquísimo." -- ottilie

-- Day 2
texts["EP1_D02_DAY_START1"] = "Malas noticias, cariño. La tormenta de anoche ha dejado el puesto hecho polvo." -- tobiah
texts["EP1_D02_DAY_START2"] = "El toldo está roto, el banco cojea y el letrero cuelga de un solo clavo." -- tobiah
texts["EP1_D02_DAY_START3"] = "Lo arreglaría yo, pero la casa me necesita. Las tuberías vuelven a cantar." -- tobiah
texts["EP1_D02_DAY_START4"] = "Así que aquí tienes mi caja de herramientas. ¡Un martillo y una sonrisa, no hace falta más!" -- tobiah
texts["EP1_D02_DAY_START5"] = "¿Un martillo y una sonrisa? ¡Tobiah, si apenas sé colgar un cuadro!" -- wrenna
texts["EP1_D02_DAY_START6"] = "Lo harás genial. Arregla cosas entre cliente y cliente, y cuidado con los dedos." -- tobiah
texts["EP1_D02_DAY_START7"] = "Vale. Aquí tienes la lista para la ferretería. ¡Y ahora ve a salvar nuestras tuberías!" -- wrenna

texts["EP1_D02_DAY_END1"] = "¡Tachán! ¡El gran Lucan vuelve a su viejo puesto! ¿Me habéis echado de menos?" -- lucan
texts["EP1_D02_DAY_END2"] = "¡Lucan! ¡Odessa! ¿Venís a ver si vuestro viejo puesto ha sobrevivido?" -- wrenna
texts["EP1_D02_DAY_END3"] = "¡Venimos a celebrarlo, muchacha! Un puesto que aguanta una tormenta merece un poco de magia." -- lucan
texts["EP1_D02_DAY_END4"] = "¿Eso es un conejo de verdad? ¿Dónde lo has tenido escondido todo el día?" -- wrenna
texts["EP1_D02_DAY_END5"] = "Un mago nunca lo cuenta. Ha sido muy paciente, el pequeñajo." -- lucan
texts["EP1_D02_DAY_END6"] = "Y ahora saluda a... ¡AY! ¡Me ha mordido! ¡Cuarenta años en escena y ni un mordisco!" -- lucan
texts["EP1_D02_DAY_END7"] = "¡Le gusto! Mamá, ¿me lo puedo quedar? ¡Porfa, porfa, porfa!" -- liesl_follow
texts["EP1_D02_DAY_END8"] = "Bueno... supongo que al puesto le vendría bien una mascota. ¡Pero la jaula la limpias tú!" -- wrenna

-- Day 3
texts["EP1_D03_DAY_start1"] = "¿Anselm? ¿De verdad eres tú? ¡Ven aquí, hermanito!" -- wrenna
texts["EP1_D03_DAY_start2"] = "¡Pero mírate, qué mayor estás! ¿Por qué no nos avisaste de que venías?" -- wrenna
texts["EP1_D03_DAY_start3"] = "Mamá dice que te vendrían bien un par de manos más. Palabras suyas, no mías." -- anselm
texts["EP1_D03_DAY_start4"] = "¿La verdad? No tenía nada mejor que hacer. La universidad no ha salido muy bien." -- anselm
texts["EP1_D03_DAY_start5"] = "No me mires así. No es para tanto, ¿vale?" -- anselm
texts["EP1_D03_DAY_start6"] = "Solo necesito un sitio donde quedarme una temporada. Si hace falta, duermo en el suelo." -- anselm
texts["EP1_D03_DAY_start7"] = "Y, por favor, no empieces con las preguntas. Hoy no." -- anselm
texts["EP1_D03_DAY_start8"] = "Por cierto, qué puesto tan bonito. Huele mejor que el comedor de la facultad." -- anselm
texts["EP1_D03_DAY_start9"] = "Puedes quedarte todo lo que quieras. La familia se ayuda." -- wrenna
texts["EP1_D03_DAY_start10"] = "¡Pero nada de caras largas en mi puesto! Los clientes huelen el mal humor." -- wrenna
texts["EP1_D03_DAY_start11"] = "Mmm... ¿dónde demonios lo vamos a meter? La casa está llena de cajas." -- wrenna
texts["EP1_D03_DAY_start12"] = "Estaré junto a la valla por si alguien me necesita. Que no será el caso." -- anselm

texts["EP1_D03_DAY_END1"] = "Ottilie se empeñó en visitar a su amiguita. Yo solo he venido a vigilarla." -- mirabel
texts["EP1_D03_DAY_END2"] = "A Liesl le va a encantar. ¿Te apetece una limonada mientras juegan, Mirabel?" -- wrenna
texts["EP1_D03_DAY_END3"] = "¿De un puesto? No, gracias, querida. Tengo un café lleno de vasos de verdad." -- mirabel
texts["EP1_D03_DAY_END4"] = "¡Liesl, Liesl! ¡Juguemos a las tiendas! ¡Yo soy el café y tú el puesto!" -- ottilie
texts["EP1_D03_DAY_END5"] = "¿Quién es la señora estirada? Lo mira todo como si estuviera pegajoso." -- anselm
texts["EP1_D03_DAY_END6"] = "Es Mirabel. Sé amable, Anselm... su hija es la mejor amiga de Liesl." -- wrenna

-- Day 4
texts["EP1_D04_DAY_start"] = "¡Buenos días! Ay, qué puestecito tan mono. ¿Es nuevo? Huele de maravilla." -- starfern
texts["EP1_D04_DAY_start0"] = "¡Buenos días! Hoy es nuestro cuarto día. ¡Bienvenida! ¿Y quién es este pequeñín?" -- wrenna
texts["EP1_D04_DAY_start1"] = "Este es Ashcombe. Saluda, Ashcombe... ¿no? Es un poco tímido con la gente nueva." -- starfern
texts["EP1_D04_DAY_start2"] = "Soy Starfern. Acabamos de mudarnos detrás del parque y todavía no conozco a nadie." -- starfern
texts["EP1_D04_DAY_start3"] = "Nosotros tampoco, la verdad. La semana pasada nos mudamos a la casa vieja de la colina." -- wrenna
texts["EP1_D04_DAY_start4"] = "¿La casa vieja de la colina? ¿La de la chimenea torcida? ¿Es seguro vivir ahí?" -- starfern
texts["EP1_D04_DAY_start5"] = "¡Casi siempre! El tejado gotea un poco, la escalera cruje... y las tuberías cantan de noche." -- wrenna
texts["EP1_D04_DAY_start6"] = "Por eso llevo este puesto. Cada moneda va a arreglarla, habitación por habitación." -- wrenna
texts["EP1_D04_DAY_start7"] = "Pues entonces seré tu primera clienta fija. ¡Ashcombe, deja de comerte las flores!" -- starfern

texts["EP1_D04_DAY_END1"] = "¡Bienvenida a casa! Cuidado, la tercera tabla desde la puerta está suelta. Ya me encargo." -- tobiah
texts["EP1_D04_DAY_END2"] = "¡Mira, Tobiah! Cuatro días y el bote ya está medio lleno." -- wrenna
texts["EP1_D04_DAY_END3"] = "¡Las he contado dos veces! Cien y... ¡muchísimas!" -- liesl
texts["EP1_D04_DAY_END4"] = "Suficiente para ventanas nuevas en el salón. Se acabaron las corrientes en la cena." -- tobiah
texts["EP1_D04_DAY_END5"] = "Bah. En mis tiempos, ese puesto pagaba un tejado entero. Aun así, buen comienzo, muchacha." -- lucan
texts["EP1_D04_DAY_END6"] = "Pues mañana venderé el doble. Y ahora, ¿quién quiere sopa?" -- wrenna

-- Day 5
texts["EP1_D05_DAY_START1"] = "¡Buenos días! Soy Fennick, el guarda del parque. ¡Tú debes de ser la nueva dueña del puesto!" -- fennick
texts["EP1_D05_DAY_START2"] = "¿Eso es un monopatín? ¿Se pueden usar en el parque?" -- anselm
texts["EP1_D05_DAY_START3"] = "En mi parque, jovencito, se permite todo lo que haga sonreír a la gente." -- fennick
texts["EP1_D05_DAY_START4"] = "Todo el parque habla de tus pasteles. Y los patos también, sospecho." -- fennick
texts["EP1_D05_DAY_START5"] = "Pero un puesto con tanta gente necesita a alguien que entretenga a la cola." -- fennick
texts["EP1_D05_DAY_START6"] = "Así que te traigo a mi hijo, Piran. Patina, hace malabares... y a veces hasta escucha." -- fennick
texts["EP1_D05_DAY_START7"] = "Papá. En serio. No son malabares, se llama freestyle." -- piran
texts["EP1_D05_DAY_START8"] = "Entretendrá a tus clientes. Así no se mete en líos, ni en mi despacho." -- fennick
texts["EP1_D05_DAY_START9"] = "Considéralo un regalo del parque. ¡Gratis, todo el verano!" -- fennick
texts["EP1_D05_DAY_START10"] = "¿Gratis? A mí nadie me ha preguntado..." -- piran
texts["EP1_D05_DAY_START11"] = "¡No hacía falta! Venga, hijo. Que la señora esté orgullosa de ti." -- fennick

texts["EP1_D05_DAY_END1"] = "¡Ottilie! ¡Tu vestido del concurso! ¡Empieza dentro de una hora!" -- mirabel
texts["EP1_D05_DAY_END2"] = "Te dije que te estuvieras quieta y limpia. ¿De dónde ha salido tanto barro?" -- mirabel
texts["EP1_D05_DAY_END3"] = "¡No quiero ir a un concurso tonto! ¡Quiero jugar con Liesl!" -- ottilie
texts["EP1_D05_DAY_END4"] = "¡Eh, eh! ¡A mí no! ¡Es mi única camisa limpia!" -- anselm
texts["EP1_D05_DAY_END5"] = "¡Guerra de barro! ¡Guerra de barro!" -- liesl
texts["EP1_D05_DAY_END6"] = "Esto es lo que pasa cerca de un puesto de comida. Ottilie, nos vamos. YA." -- mirabel
texts["EP1_D05_DAY_END7"] = "Anselm, tienes algo por aquí... y por todas partes. La manguera está detrás del puesto." -- wrenna

-- Day 6
texts["EP1_D06_DAY_START1"] = "Buenos días. He... hecho café. Para todos. No me mires así." -- anselm
texts["EP1_D06_DAY_START2"] = "¿Anselm ha hecho café? ¿Tengo que preocuparme? ¿Qué has roto?" -- wrenna
texts["EP1_D06_DAY_START3"] = "¡Nada! Bueno, una taza. Oye, sobre lo del otro día... da igual. Luego." -- anselm
texts["EP1_D06_DAY_START4"] = "Mirabel ha reservado la mesa grande de tu puesto para comer. Ella y dos amigas." -- odessa
texts["EP1_D06_DAY_START5"] = "¿Mirabel? ¿En MI puesto? Ay, no. ¡Hoy todo tiene que salir perfecto!" -- wrenna

texts["EP1_D06_DAY_END1"] = "Wren... lo del otro día. Perdona que estuviera tan gruñón. La universidad, la mudanza, todo." -- anselm
texts["EP1_D06_DAY_END2"] = "Lo sé. Mamá me contó que has tenido un año difícil. Podrías habérmelo dicho." -- wrenna
texts["EP1_D06_DAY_END3"] = "En fin, hoy has estado genial. Mirabel casi sonríe. Casi." -- wrenna
texts["EP1_D06_DAY_END4"] = "¡Pidió tres postres! Creo que es su manera de pedir perdón." -- anselm
texts["EP1_D06_DAY_END5"] = "Entonces... ¿me puedo quedar un poco más? Cada vez me salen mejor las limonadas." -- anselm
texts["EP1_D06_DAY_END6"] = "Que se quede mientras siga haciendo café. Y ahora, ¿quién le da de comer al conejo?" -- odessa
texts["EP1_D06_DAY_END7"] = "Pues claro que puedes quedarte, tonto. La familia se ayuda, ¿recuerdas?" -- wrenna

-- Day 7
texts["EP1_D07_DAY_START1"] = "¡Ah! Así que este es el puestecito del que habla toda la ciudad. Soy Caspian." -- caspian
texts["EP1_D07_DAY_START2"] = "Escribo sobre comida, señora. Los restaurantes tiemblan cuando cojo el tenedor." -- caspian
texts["EP1_D07_DAY_START3"] = "Cariño, por favor. Nadie tiembla. Perdónalo, no ha desayunado." -- cressida
texts["EP1_D07_DAY_START4"] = "A un verdadero cocinero se le juzga por el plato más sencillo. Pan. Mantequilla. Honestidad." -- caspian
texts["EP1_D07_DAY_START5"] = "Imagínalo: una corteza que canta al partirla, una miga tan suave como una nube." -- caspian
texts["EP1_D07_DAY_START6"] = "Hoy probaré tu comida y le contaré al mundo exactamente lo que pienso." -- caspian
texts["EP1_D07_DAY_START7"] = "¡Oh! Eh... entonces más vale que no se me queme nada. Tome, pruebe un pastel." -- wrenna
texts["EP1_D07_DAY_START8"] = "No, no. Un crítico nunca coge el primer pastel que le ofrecen. Coge el segundo." -- caspian
texts["EP1_D07_DAY_START9"] = "Lo hace en todas partes. La semana pasada le dio un sermón de una hora a un panadero." -- cressida
texts["EP1_D07_DAY_START10"] = "Muy bien. Veamos de qué es capaz este humilde puesto." -- caspian
texts["EP1_D07_DAY_START11"] = "Mmm. Hojaldrado. Mantecoso. Calentito. Necesitaré otro, solo para investigar." -- caspian
texts["EP1_D07_DAY_START12"] = "¡Coja todos los que quiera! ¿Eso quiere decir que escribirá algo bonito?" -- wrenna
texts["EP1_D07_DAY_START13"] = "Quiere decir, señora, que volveré. Sirva bien hoy. La estaré observando." -- caspian

texts["EP1_D07_DAY_END1"] = "¡Mamá! ¡Papá! ¡Ya habéis vuelto del viaje! Liesl, ¡mira quién ha venido!" -- wrenna
texts["EP1_D07_DAY_END2"] = "Podríais haber llamado. Habría horneado algo... bueno, llevo todo el día horneando." -- wrenna
texts["EP1_D07_DAY_END3"] = "Sí que llamamos, Wrenna. Cuatro veces. Tu teléfono estará debajo de un montón de servilletas." -- oriel
texts["EP1_D07_DAY_END4"] = "Un puesto de comida. Con lo buena que eras con los números. En fin, veremos cuánto dura." -- oriel
texts["EP1_D07_DAY_END5"] = "No le hagas caso, cariño. ¿Quién quiere jugar a la pelota? ¡He traído pelotas!" -- matthias
texts["EP1_D07_DAY_END6"] = "Hola, mamá. Sí, yo también estoy aquí. No, no quiero hablar de la universidad." -- anselm

-- Day 8
texts["EP1_D08_DAY_START1"] = "¡Patrulla, ALTO! ¡En fila por estaturas! ¡Explorador tres, tú también!" -- ulric
texts["EP1_D08_DAY_START2"] = "¡Buenos días, señora! Soy Ulric, jefe de exploradores. ¡Venimos por la insignia del almuerzo!" -- ulric
texts["EP1_D08_DAY_START3"] = "¿La insignia del almuerzo? Eh... ¡bienvenidos! ¿Y qué tiene que hacer un explorador?" -- wrenna
texts["EP1_D08_DAY_START4"] = "Pedir con educación, dejar el plato limpio y dar las gracias. ¡Hesper, guarda ese libro!" -- ulric
texts["EP1_D08_DAY_START5"] = "Se llama leer, papá. Hay gente que lo hace por gusto." -- hesper
texts["EP1_D08_DAY_START6"] = "¡A la mesa grande, patrulla! ¡AR!" -- ulric

texts["EP1_D08_DAY_END2"] = "Exploradores. En un puesto de comida. En mis tiempos cocinaban en una hoguera." -- mirabel
texts["EP1_D08_DAY_END3"] = "Aun así... una patrulla entera de niños hambrientos y ni una queja. Lo he visto. De cerca." -- mirabel
texts["EP1_D08_DAY_END4"] = "¿Eso ha sido un cumplido, Mirabel? ¿Apunto la fecha?" -- wrenna
texts["EP1_D08_DAY_END5"] = "No te hagas ilusiones, querida. Era una observación." -- mirabel
texts["EP1_D08_DAY_END6"] = "Mi café también sirve unos almuerzos estupendos, ¿sabes? En platos de verdad." -- mirabel
texts["EP1_D08_DAY_END7"] = "Ottilie, despídete. Tenemos... cosas en las que pensar." -- mirabel
texts["EP1_D08_DAY_END1"] = "¡Liesl! ¡Liesl! ¿Has visto a los exploradores? ¡Uno tenía una brújula de verdad!" -- ottilie
texts["EP1_D08_DAY_END8"] = "Se está ablandando. Lo noto. ¡Liesl, ven a ayudarme a dar de comer al conejo!" -- wrenna

-- Day 9
texts["EP1_D09_DAY_START1"] = "Mamá, ¿puede venir Ottilie al puesto hoy? Dice que su mamá siempre está enfadada." -- liesl
texts["EP1_D09_DAY_START2"] = "Mirabel no está enfadada, cielo. Solo está... muy ocupada presumiendo de su café." -- wrenna
texts["EP1_D09_DAY_START3"] = "Lleva toda la semana mirando tu cola desde el otro lado de la plaza. Eso se llama envidia." -- tobiah
texts["EP1_D09_DAY_START4"] = "Su madre vendía bollos junto a mi puesto hace cuarenta años. La misma nariz, el mismo ceño." -- lucan
texts["EP1_D09_DAY_START5"] = "Quizá ya es hora de que alguien le ofrezca una limonada. ¡Vamos, Liesl, que llegamos tarde!" -- wrenna

texts["EP1_D09_DAY_END1"] = "Wrenna, querida... ¿tienes un momento? Sin orejitas escuchando." -- mirabel
texts["EP1_D09_DAY_END2"] = "Claro. ¿Pasa algo? ¿Anselm te ha vuelto a salpicar el escaparate?" -- wrenna
texts["EP1_D09_DAY_END3"] = "No. Es Ottilie. No habla de otra cosa que de Liesl y de tus pasteles." -- mirabel
texts["EP1_D09_DAY_END4"] = "Liesl está igual. Esta mañana le ha hecho un dibujo a Ottilie. Es casi todo glaseado." -- wrenna
texts["EP1_D09_DAY_END5"] = "Mi café está muy tranquilo esta semana. Supongo que ahora todo el parque viene a verte a ti." -- mirabel
texts["EP1_D09_DAY_END6"] = "Quizá... las niñas podrían jugar juntas el domingo. En mi café. Yo haré un bizcocho." -- mirabel
texts["EP1_D09_DAY_END7"] = "¡Sí, sí, sí! ¿Podemos, mamá? ¿Por favor? ¡Me portaré bien!" -- liesl
texts["EP1_D09_DAY_END8"] = "¡Y me pondré el vestido del barro! Es broma, mamá. Casi." -- ottilie
texts["EP1_D09_DAY_END9"] = "Nos encantaría, Mirabel. Gracias... de verdad. Liesl, ¡ve a darle el dibujo a Ottilie!" -- wrenna

-- Day 10
texts["EP1_D10_DAY_START1"] = "Wrenna, querida, te he traído algo. No pongas esa cara, solo son carpetas." -- mirabel
texts["EP1_D10_DAY_START2"] = "Cartas, listas de precios, todos los proveedores de la ciudad. Treinta años de mi café." -- mirabel
texts["EP1_D10_DAY_START3"] = "Un puesto que da de comer a todo el parque hay que llevarlo bien, no a base de suerte." -- mirabel
texts["EP1_D10_DAY_START4"] = "Léelas esta noche. Y, por lo que más quieras, deja de invitar a los patos." -- mirabel
texts["EP1_D10_DAY_START5"] = "Treinta años de carpetas. Yo habría traído un bizcocho. Hay quien da cariño con papeles." -- odessa
texts["EP1_D10_DAY_START6"] = "Te he oído, Odessa. Venga, querida, a trabajar. Tu cola te espera." -- mirabel
texts["EP1_D10_DAY_START7"] = "Gracias, Mirabel. De verdad. Me leeré cada página... en cuanto acabe el turno." -- wrenna

texts["EP1_D10_DAY_END1"] = "Jovencita, llevo sesenta años comiendo en este parque. La mejor barbacoa desde la de Lucan." -- senior01
texts["EP1_D10_DAY_END2"] = "¿Desde la de Lucan? ¿Conoció a mi suegro cuando llevaba el puesto?" -- wrenna
texts["EP1_D10_DAY_END3"] = "¡Pues vuelva mañana! La primera limonada del día corre de mi cuenta." -- wrenna
texts["EP1_D10_DAY_END4"] = "Pareces agotado, Tobiah. Toma, una limonada para mi manitas favorito." -- wrenna
texts["EP1_D10_DAY_END5"] = "Diez días, Wrenna. Diez días y el salón ya está terminado. ¡Ven a verlo!" -- tobiah
texts["EP1_D10_DAY_END6"] = "¡Mamá, cierra los ojos! ¡No vale mirar! ¡Abuelo, dale la mano!" -- liesl
texts["EP1_D10_DAY_END7"] = "Cuidado con la alfombra vieja, todavía está... no, ya no está. Tobiah ha tirado mi alfombra." -- lucan
texts["EP1_D10_DAY_END8"] = "Oh... ventanas nuevas, paredes recién pintadas... es precioso. Por fin parece un hogar." -- wrenna
texts["EP1_D10_DAY_END9"] = "Ya era hora. Estaba harta de dormir entre cajas en el cuarto de invitados." -- odessa
texts["EP1_D10_DAY_END10"] = "Una habitación terminada y toda la casa por delante. ¿Mañana a la misma hora, jefa?" -- tobiah
texts["EP1_D10_DAY_END11"] = "Mañana a la misma hora. Y pasado mañana también. ¡Esta familia no se rinde!" -- wrenna

-- Challenge 4
texts["EP1_C04_LOST1"] = "Me temo que no podemos esperar más. Que tenga un buen día, señora." -- vip1
