-- Title
texts["GAME_TITLE"] = "Mivella - Wrenna's Hearth Haven"

-- Common
texts["dummy"] = ""
texts["LOADING"] = "Cargando..."
texts["QUIT_HEADER"] = "Salir"
texts["QUESTION_QUIT"] = "¿Seguro que quieres salir?"
texts["CLICK_TO_CONTINUE"] = "Haz clic para continuar..."
texts["DIGIT_GROUPING_SYMBOL"] = "."
texts["FRACTION_SYMBOL"] = "."

-- Errors
texts["ERROR"] = "Error"
texts["ERROR_HELP"] = "Visita el sitio donde adquiriste este juego y solicita ayuda sobre este error:"
texts["ERROR_NO_DRIVER"] = "No hay ningún controlador de vídeo instalado."
texts["ERROR_WRONG_DIRECTX"] = "Versión incorrecta de DirectX. Se necesita DirectX 9."
texts["ERROR_NO_HARDWARESUPPORT"] = "No hay soporte para juegos con aceleración por hardware."
texts["ERROR_OUT_OF_MEMORY"] = "La tarjeta de vídeo se ha quedado sin memoria. Prueba a cambiar la pantalla a color de 16 bits."
texts["ERROR_WRONG_DRIVER"] = "El controlador de la tarjeta de vídeo que tienes instalado no funciona correctamente. Intenta instalar una versión actualizada."

-- Downloads
texts["DOWNLOAD_PACKAGE"] = "Descargando archivos"
texts["DOWNLOAD_PERCENTAGE"] = "%.1f%%"
texts["DOWNLOAD_ROAMING"] = "Estás en una red de itinerancia. ¿Quieres descargar el paquete ''%s''?"
texts["DOWNLOAD_INSUFFICIENT_SPACE"] = "No hay espacio suficiente para instalar este paquete. Libera algo de espacio."
texts["DOWNLOAD_MB"] = "(%.2f MB)"
texts["DOWNLOAD_FREE_SPACE"] = "(%.2f MB libres)"
texts["DOWNLOAD_NOT_CONNECTED"] = "No estás conectado a internet. Conéctate a internet."
texts["DOWNLOAD_MANIFEST_ERROR"] = "Se ha producido un error al configurar las descargas. Vuelve a intentarlo o ponte en contacto con el servicio técnico."
texts["DOWNLOAD_DL_ERROR"] = "Se ha producido un error al descargar ''%s''. Vuelve a intentarlo o ponte en contacto con el servicio técnico."
texts["DOWNLOAD_INSTALL_ERROR"] = "Se ha producido un error al instalar una descarga. Vuelve a intentarlo o ponte en contacto con el servicio técnico."

-- Content status
texts["CONTENT_STATUS"] = "Estado del contenido"
texts["CONTENT_NAME_2"] = "Episodio 2: Lago Brackwater"
texts["CONTENT_NAME_3"] = "Episodio 3: Jollyvale"
texts["CONTENT_NAME_4"] = "Episodio 4: Mercado de granjeros"

-- Score pop-ups
texts["DELIVER_FULL_ORDER"] = "¡Pedido completo!"
texts["DELIVER_FULL_ORDER_FMT"] = "+%s"
texts["DELIVER_COMBO"] = "¡Combo!"
texts["DELIVER_COMBO_FMT"] = "+%s"
texts["DELIVER_COMBO_EXTRA_FMT"] = "x%s"
texts["QUICK_BONUS"] = "¡Bonus rápido!"
texts["QUICK_BONUS_FMT"] = "+%s"
texts["CHECKOUT_FMT"] = "+%s"
texts["CHECKOUT_TIP_FMT"] = "Propina +%s"
texts["CHECKOUT_COMBO"] = "¡Combo en caja!"
texts["CHECKOUT_COMBO_FMT"] = "+%s"
texts["CHECKOUT_CHOICE_TIP"] = "¡Buena elección!"
texts["CHECKOUT_CHOICE_TIP_BONUS_FMT"] = "+%s"

-- Event scores
texts["EVENT_SCORE_ONE_DONE"] = "¡Bien hecho!"
texts["EVENT_SCORE_ONE_DONE_FMT"] = "+%s"
texts["EVENT_SCORE_ALL_DONE"] = "¡Todo listo!"
texts["EVENT_SCORE_ALL_DONE_FMT"] = "+%s"

-- Mouse
texts["MOUSE_FOUND"] = "¡Te pillé, ratoncito!"
texts["MOUSE_FOUND_FMT"] = "+%s"

-- Reservations
texts["RESERVATION_SUCCESS"] = "¡Reserva cumplida!"
texts["RESERVATION_SUCCESS_FMT"] = "+%s"
texts["RESERVATION_CALL_MISSED"] = "¡Llamada perdida!"
texts["RESERVATION_FAILED"] = "¡Reserva perdida!"
texts["RESERVATION_MADE"] = "¡Mesa reservada!"

-- First-shift tutorial
texts["TUTORIAL_QUESTION"] = "¿Quieres que te enseñe primero cómo funciona todo?"
texts["TUTORIAL_0"] = "¡Mi primerísimo día! Espero acordarme de cómo funciona todo esto..."
texts["TUTORIAL_1"] = "Tranquila, Wrenna, yo te guío. ¡Ahí llega tu primer cliente!"
texts["TUTORIAL_2"] = "Dale un momento para elegir. Su pedido aparecerá en un bocadillo."
texts["TUTORIAL_3"] = "¡Estupendo! Ahora haz clic en la clienta para entregarle el pedido."
texts["TUTORIAL_4"] = "¡Le ha encantado! Y mira, ya quiere pagar."
texts["TUTORIAL_5"] = "Los clientes pagan en la caja. Haz clic en ella para cobrar."
texts["TUTORIAL_6"] = "La caja... claro. ¡Mejor no la hago esperar!"
texts["TUTORIAL_6b"] = "¡Llegan dos invitados para una mesa! Tomaré su pedido en cuanto estén listos."
texts["TUTORIAL_7a"] = "¡Servido! Ahora disfrutarán de la comida y después pagarán en la caja."
texts["TUTORIAL_8"] = "¡Uf, todo pagado! Esto es muy divertido."
texts["TUTORIAL_9"] = "¡Pero no te olvides de la mesa! Nadie quiere sentarse en una mesa sucia."
texts["TUTORIAL_10"] = "¡Sí, jefe! Voy a recoger."
texts["TUTORIAL_10a"] = "¡Ay! ¿Eso era un ratón?"
texts["TUTORIAL_10b"] = "¿Un ratón en nuestro puesto? ¡Ni hablar!"
texts["TUTORIAL_10c"] = "¡Rápido, haz clic en él antes de que se escape!"
texts["TUTORIAL_11"] = "¡Buena captura! Mantén los ojos abiertos, a los ratoncitos les encanta esconderse por aquí."
texts["TUTORIAL_12"] = "Servir rápido, que todos sonrían y cobrar en la caja. ¡Creo que ya lo tengo!"
texts["TUTORIAL_13"] = "¡Muy bien, ahora abramos el puesto de verdad!"

-- Challenges of the first venue
texts["CHALLENGE1_1"] = "Ahorra pasos: ¡no camines demasiado durante el turno!"
texts["CHALLENGE1_2"] = "¡Completa la tarea especial del día!"
texts["CHALLENGE1_3"] = "¡Consigue 5 bonus rápidos!"
texts["CHALLENGE1_4"] = "¡Atrapa los ratones que corretean por el puesto!"
texts["CHALLENGE1_5"] = "¡Completa la tarea especial del día!"
texts["CHALLENGE1_6"] = "¡Vaya, la bandeja está rota! Sal adelante de todos modos."
texts["CHALLENGE1_7"] = "¡Sirve cada pedido completo, todo de una vez!"
texts["CHALLENGE1_8"] = "¡Hoy todo el mundo quiere flores!"
texts["CHALLENGE1_9"] = "¡Completa la tarea especial del día!"
texts["CHALLENGE1_10"] = "¡Consigue tu primera estrella en la primera mitad del turno!"
texts["CHALLENGE1_11"] = "¡Viene un invitado muy especial! Asegúrate de que se vaya encantado."
texts["CHALLENGE1_12"] = "¡Completa la tarea especial del día!"
texts["CHALLENGE1_13"] = "¡Encanta a cada tipo de cliente hasta que estén radiantes!"
texts["CHALLENGE1_14"] = "Hoy todos llegan de mal humor. ¡Alégrales el día!"
texts["CHALLENGE1_15"] = "¡Prepara cada producto del menú al menos una vez!"
texts["VIP_FAILED"] = "¡Oh, no! El invitado especial se ha ido decepcionado."

-- Level challenge bar
texts["LIESL_FOOD"] = "Almuerzo para los amigos de Liesl"

-- Scenery
texts["DEBUG_BIRD_AWAY"] = "¡Pío! ¡Ya basta, me voy a buscar un árbol más tranquilo!"

-- Level start
texts["SCORE"] = "Puntos:"

-- Airplane
texts["PLANE_DISTANCE"] = "Distancia:"
texts["PLANE_METERS"] = "%s m"
texts["PLANE_COINS"] = "%s/%s"
texts["PLANE_LAP"] = "Vuelta %s"
texts["NO_HIGHSCORES"] = "Aún no hay récords. ¡A volar!"
texts["CLICK_TO_FLY"] = "¡HAZ CLIC PARA VOLAR!"

language = "English"
