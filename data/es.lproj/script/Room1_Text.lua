-- The first episode's story lines: the opening scene (day 0) and the first day.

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
