-- Title
texts["GAME_TITLE"] = "Mivella - Wrenna's Hearth Haven"

-- Common
texts["dummy"] = ""
texts["LOADING"] = "Carregando..."
texts["QUIT_HEADER"] = "Sair"
texts["QUESTION_QUIT"] = "Tem certeza de que deseja sair?"
texts["CLICK_TO_CONTINUE"] = "Clique para continuar..."
texts["DIGIT_GROUPING_SYMBOL"] = "."
texts["FRACTION_SYMBOL"] = "."

-- Errors
texts["ERROR"] = "Erro"
texts["ERROR_HELP"] = "Visite o local onde você adquiriu este jogo e peça ajuda sobre este erro:"
texts["ERROR_NO_DRIVER"] = "Nenhum driver de vídeo instalado."
texts["ERROR_WRONG_DIRECTX"] = "Versão incorreta do DirectX. É necessário o DirectX 9."
texts["ERROR_NO_HARDWARESUPPORT"] = "Sem suporte para jogos com aceleração de hardware."
texts["ERROR_OUT_OF_MEMORY"] = "A placa de vídeo está sem memória. Tente mudar a tela para cores de 16 bits."
texts["ERROR_WRONG_DRIVER"] = "O driver da placa de vídeo instalado não funciona corretamente. Tente instalar uma versão atualizada."

-- Downloads
texts["DOWNLOAD_PACKAGE"] = "Baixando arquivos"
texts["DOWNLOAD_PERCENTAGE"] = "%.1f%%"
texts["DOWNLOAD_ROAMING"] = "Você está em uma rede de roaming. Deseja baixar o pacote ''%s''?"
texts["DOWNLOAD_INSUFFICIENT_SPACE"] = "Espaço insuficiente para instalar este pacote. Libere algum espaço."
texts["DOWNLOAD_MB"] = "(%.2f MB)"
texts["DOWNLOAD_FREE_SPACE"] = "(%.2f MB livres)"
texts["DOWNLOAD_NOT_CONNECTED"] = "Você não está conectado à internet. Conecte-se à internet."
texts["DOWNLOAD_MANIFEST_ERROR"] = "Ocorreu um erro ao configurar os downloads. Tente novamente ou entre em contato com o suporte técnico."
texts["DOWNLOAD_DL_ERROR"] = "Ocorreu um erro ao baixar ''%s''. Tente novamente ou entre em contato com o suporte técnico."
texts["DOWNLOAD_INSTALL_ERROR"] = "Ocorreu um erro ao instalar um download. Tente novamente ou entre em contato com o suporte técnico."

-- Content status
texts["CONTENT_STATUS"] = "Status do conteúdo"
texts["CONTENT_NAME_2"] = "Episódio 2: Lago Brackwater"
texts["CONTENT_NAME_3"] = "Episódio 3: Jollyvale"
texts["CONTENT_NAME_4"] = "Episódio 4: Feira dos Agricultores"

-- Score pop-ups
texts["DELIVER_FULL_ORDER"] = "Pedido completo!"
texts["DELIVER_FULL_ORDER_FMT"] = "+%s"
texts["DELIVER_COMBO"] = "Combo!"
texts["DELIVER_COMBO_FMT"] = "+%s"
texts["DELIVER_COMBO_EXTRA_FMT"] = "x%s"
texts["QUICK_BONUS"] = "Bônus rápido!"
texts["QUICK_BONUS_FMT"] = "+%s"
texts["CHECKOUT_FMT"] = "+%s"
texts["CHECKOUT_TIP_FMT"] = "Gorjeta +%s"
texts["CHECKOUT_COMBO"] = "Combo no caixa!"
texts["CHECKOUT_COMBO_FMT"] = "+%s"
texts["CHECKOUT_CHOICE_TIP"] = "Ótima escolha!"
texts["CHECKOUT_CHOICE_TIP_BONUS_FMT"] = "+%s"

-- Event scores
texts["EVENT_SCORE_ONE_DONE"] = "Muito bem!"
texts["EVENT_SCORE_ONE_DONE_FMT"] = "+%s"
texts["EVENT_SCORE_ALL_DONE"] = "Tudo pronto!"
texts["EVENT_SCORE_ALL_DONE_FMT"] = "+%s"

-- Mouse
texts["MOUSE_FOUND"] = "Peguei você, ratinho!"
texts["MOUSE_FOUND_FMT"] = "+%s"

-- Reservations
texts["RESERVATION_SUCCESS"] = "Reserva cumprida!"
texts["RESERVATION_SUCCESS_FMT"] = "+%s"
texts["RESERVATION_CALL_MISSED"] = "Chamada perdida!"
texts["RESERVATION_FAILED"] = "Reserva perdida!"
texts["RESERVATION_MADE"] = "Mesa reservada!"

-- First-shift tutorial
texts["TUTORIAL_QUESTION"] = "Quer que eu mostre primeiro como tudo funciona?"
texts["TUTORIAL_0"] = "Meu primeiríssimo dia! Espero ainda lembrar como tudo isso funciona..."
texts["TUTORIAL_1"] = "Não se preocupe, Wrenna, eu te ajudo. Lá vem o seu primeiro cliente!"
texts["TUTORIAL_2"] = "Dê um momento para ela escolher. O pedido vai aparecer num balãozinho."
texts["TUTORIAL_3"] = "Ótimo! Agora clique na cliente para entregar o pedido."
texts["TUTORIAL_4"] = "Ela adorou! E olha, já quer pagar."
texts["TUTORIAL_5"] = "Os clientes pagam no caixa. Clique nele para receber o dinheiro."
texts["TUTORIAL_6"] = "O caixa... certo. Melhor não deixá-la esperando!"
texts["TUTORIAL_6b"] = "Lá vêm dois clientes para uma mesa! Vou anotar o pedido assim que estiverem prontos."
texts["TUTORIAL_7a"] = "Servido! Agora eles vão saborear a refeição e depois pagar no caixa."
texts["TUTORIAL_8"] = "Ufa, tudo pago! Isso é muito divertido."
texts["TUTORIAL_9"] = "Mas não esqueça a mesa! Ninguém quer sentar numa mesa suja."
texts["TUTORIAL_10"] = "Sim, chefe! Já vou arrumar."
texts["TUTORIAL_10a"] = "Ai! Aquilo era um rato?!"
texts["TUTORIAL_10b"] = "Um rato na nossa barraca? De jeito nenhum!"
texts["TUTORIAL_10c"] = "Rápido, clique nele antes que ele fuja!"
texts["TUTORIAL_11"] = "Boa captura! Fique de olho, os ratinhos adoram se esconder por aqui."
texts["TUTORIAL_12"] = "Servir rápido, deixar todos sorrindo e receber no caixa. Acho que entendi!"
texts["TUTORIAL_13"] = "Muito bem, agora vamos abrir a barraca de verdade!"

-- Challenges of the first venue
texts["CHALLENGE1_1"] = "Poupe os pés: não ande demais durante o turno!"
texts["CHALLENGE1_2"] = "Complete a tarefa especial do dia!"
texts["CHALLENGE1_3"] = "Ganhe 5 bônus rápidos!"
texts["CHALLENGE1_4"] = "Pegue os ratos que andam pela barraca!"
texts["CHALLENGE1_5"] = "Complete a tarefa especial do dia!"
texts["CHALLENGE1_6"] = "Ops, a bandeja quebrou! Dê conta do dia mesmo assim."
texts["CHALLENGE1_7"] = "Sirva cada pedido completo, tudo de uma vez!"
texts["CHALLENGE1_8"] = "Hoje todo mundo quer flores!"
texts["CHALLENGE1_9"] = "Complete a tarefa especial do dia!"
texts["CHALLENGE1_10"] = "Ganhe sua primeira estrela na primeira metade do turno!"
texts["CHALLENGE1_11"] = "Um convidado muito especial está chegando! Faça com que ele saia encantado."
texts["CHALLENGE1_12"] = "Complete a tarefa especial do dia!"
texts["CHALLENGE1_13"] = "Encante cada tipo de cliente até ele ficar radiante!"
texts["CHALLENGE1_14"] = "Hoje todos chegam mal-humorados. Alegre o dia deles!"
texts["CHALLENGE1_15"] = "Prepare cada produto do cardápio pelo menos uma vez!"
texts["VIP_FAILED"] = "Ah, não! O convidado especial foi embora decepcionado."

-- Level challenge bar
texts["LIESL_FOOD"] = "Almoço dos amigos da Liesl"

-- Scenery
texts["DEBUG_BIRD_AWAY"] = "Piu! Chega, vou procurar uma árvore mais tranquila!"

-- Level start
texts["SCORE"] = "Pontos:"

-- Airplane
texts["PLANE_DISTANCE"] = "Distância:"
texts["PLANE_METERS"] = "%s m"
texts["PLANE_COINS"] = "%s/%s"
texts["PLANE_LAP"] = "Volta %s"
texts["NO_HIGHSCORES"] = "Ainda não há recordes. Hora de voar!"
texts["CLICK_TO_FLY"] = "CLIQUE PARA VOAR!"

language = "English"
