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
texts["EP1_D00_DAY_START1"] = "Finalmente em casa! Bem... uma casa com canos a pingar e paredes a descascar." -- wrenna
texts["EP1_D00_DAY_START2"] = "Só precisa de um pouco de carinho. Vamos arranjá-la, um quarto de cada vez." -- tobiah
texts["EP1_D00_DAY_START3"] = "E com que dinheiro, meu rapaz? Arranjar uma casa tão velha custa uma fortuna." -- lucan
texts["EP1_D00_DAY_START4"] = "Então vamos ganhá-lo. Tem de haver trabalho nalgum lado nesta cidade." -- wrenna
texts["EP1_D00_DAY_START5"] = "Há a minha velha banca de comida no parque. Ninguém lhe abre as portadas há anos." -- lucan
texts["EP1_D00_DAY_START6"] = "Wrenna, a tua comida naquela banca! As pessoas fariam fila à volta do parque inteiro." -- tobiah
texts["EP1_D00_DAY_START7"] = "Também posso ajudar? Eu sei contar as moedas!" -- liesl
texts["EP1_D00_DAY_START8"] = "Está decidido! Amanhã de manhã a banca volta a abrir, e cada moeda vai para esta casa!" -- wrenna

-- Day 1
texts["EP1_D01_DAY_START1"] = "Então é isto... a nossa própria banca. E se ninguém vier?" -- wrenna
texts["EP1_D01_DAY_START2"] = "Eles vêm, querida. O parque inteiro já cheira aos teus bolos." -- tobiah
texts["EP1_D01_DAY_START3"] = "E se vierem todos ao mesmo tempo? Nunca tomei conta de uma banca!" -- wrenna
texts["EP1_D01_DAY_START4"] = "Respira fundo. Liesl, querida, vai brincar ao pé da vedação, mas fica onde eu te veja." -- wrenna
texts["EP1_D01_DAY_START5"] = "Em miúdo ajudava o avô nesta banca todos os verões. Conheço todos os truques." -- tobiah
texts["EP1_D01_DAY_START6"] = "Obrigada, mas acho que me safo sozinha!" -- wrenna
texts["EP1_D01_DAY_START7"] = "Vai lá ajudar o avô a desfazer as caixas. Eu chamo-te se precisar." -- wrenna

texts["EP1_D01_DAY_END1"] = "Ora, ora. A velha banca voltou a abrir. Alguém tinha de ter pena dela." -- mirabel
texts["EP1_D01_DAY_END2"] = "Sou a Mirabel, querida. O café da praça é meu. Toalhas a sério, clientes a sério." -- mirabel
texts["EP1_D01_DAY_END3"] = "Nós também tivemos clientes a sério hoje. E bastantes, já agora!" -- wrenna
texts["EP1_D01_DAY_END4"] = "Veremos quanto tempo dura. A sorte de principiante raramente sobrevive ao verão." -- mirabel
texts["EP1_D01_DAY_END5"] = "Ottilie! Anda, vamos embora. E não toques em nada!" -- mirabel
texts["EP1_D01_DAY_END6"] = "Já vou, mãe... Adeus, Liesl! Os bolos da tua mãe cheiram tão bem." -- ottilie

-- Day 2
texts["EP1_D02_DAY_START1"] = "Más notícias, amor. A tempestade de ontem à noite deu cabo da banca." -- tobiah
texts["EP1_D02_DAY_START2"] = "O toldo rasgou-se, o banco abana e a tabuleta está presa por um prego." -- tobiah
texts["EP1_D02_DAY_START3"] = "Arranjava tudo eu, mas a casa precisa de mim. Os canos voltaram a cantar." -- tobiah
texts["EP1_D02_DAY_START4"] = "Por isso, aqui tens a minha caixa de ferramentas. Um martelo e um sorriso, não é preciso mais!" -- tobiah
texts["EP1_D02_DAY_START5"] = "Um martelo e um sorriso? Tobiah, eu mal sei pendurar um quadro!" -- wrenna
texts["EP1_D02_DAY_START6"] = "Vais ver que corre bem. Arranja as coisas entre clientes, e cuidado com os dedos." -- tobiah
texts["EP1_D02_DAY_START7"] = "Pronto. Aqui tens a lista para a drogaria. Agora vai salvar os nossos canos!" -- wrenna

texts["EP1_D02_DAY_END1"] = "Tcharan! O grande Lucan volta à sua velha banca! Tiveram saudades minhas?" -- lucan
texts["EP1_D02_DAY_END2"] = "Lucan! Odessa! Vieram ver se a vossa velha banca sobreviveu?" -- wrenna
texts["EP1_D02_DAY_END3"] = "Viemos festejar, rapariga! Uma banca que sobrevive a uma tempestade merece um pouco de magia." -- lucan
texts["EP1_D02_DAY_END4"] = "Isso é um coelho a sério? Onde é que o tiveste escondido o dia todo?" -- wrenna
texts["EP1_D02_DAY_END5"] = "Um mágico nunca revela os seus segredos. Foi muito paciente, o pequenote." -- lucan
texts["EP1_D02_DAY_END6"] = "E agora digam olá ao... AI! Mordeu-me! Quarenta anos em palco e nunca uma dentada!" -- lucan
texts["EP1_D02_DAY_END7"] = "Ele gosta de mim! Mãe, posso ficar com ele? Por favor, por favor, por favor!" -- liesl_follow
texts["EP1_D02_DAY_END8"] = "Bem... acho que a banca precisa de uma mascote. Mas a coelheira limpas tu!" -- wrenna

-- Day 3
texts["EP1_D03_DAY_start1"] = "Anselm? És mesmo tu? Anda cá, maninho!" -- wrenna
texts["EP1_D03_DAY_start2"] = "Olha para ti, tão crescido! Porque não nos avisaste que vinhas?" -- wrenna
texts["EP1_D03_DAY_start3"] = "A mãe disse que te dava jeito mais um par de mãos. Palavras dela, não minhas." -- anselm
texts["EP1_D03_DAY_start4"] = "Sinceramente? Não tinha nada melhor para fazer. A faculdade não correu lá muito bem." -- anselm
texts["EP1_D03_DAY_start5"] = "Não olhes assim para mim. Não é nada de especial, está bem?" -- anselm
texts["EP1_D03_DAY_start6"] = "Só preciso de um sítio para ficar uns tempos. Se for preciso, durmo no chão." -- anselm
texts["EP1_D03_DAY_start7"] = "E, por favor, não comeces com perguntas. Hoje não." -- anselm
texts["EP1_D03_DAY_start8"] = "Bonita banca, já agora. Cheira melhor do que a cantina da faculdade." -- anselm
texts["EP1_D03_DAY_start9"] = "Podes ficar o tempo que quiseres. A família ajuda-se." -- wrenna
texts["EP1_D03_DAY_start10"] = "Mas nada de caras amuadas na minha banca! Os clientes sentem o mau humor." -- wrenna
texts["EP1_D03_DAY_start11"] = "Hum... onde é que o vamos pôr? A casa está cheia de caixas." -- wrenna
texts["EP1_D03_DAY_start12"] = "Estou ao pé da vedação, se alguém precisar de mim. O que não vai acontecer." -- anselm

texts["EP1_D03_DAY_END1"] = "A Ottilie fez questão de visitar a amiguinha. Eu só vim para ficar de olho nela." -- mirabel
texts["EP1_D03_DAY_END2"] = "A Liesl vai adorar. Queres uma limonada enquanto elas brincam, Mirabel?" -- wrenna
texts["EP1_D03_DAY_END3"] = "De uma banca? Não, obrigada, querida. Tenho um café cheio de copos a sério." -- mirabel
texts["EP1_D03_DAY_END4"] = "Liesl, Liesl! Vamos brincar às lojas! Eu sou o café e tu és a banca!" -- ottilie
texts["EP1_D03_DAY_END5"] = "Quem é a senhora do nariz empinado? Olha para tudo como se estivesse peganhento." -- anselm
texts["EP1_D03_DAY_END6"] = "É a Mirabel. Porta-te bem, Anselm... a filha dela é a melhor amiga da Liesl." -- wrenna

-- Day 4
texts["EP1_D04_DAY_start"] = "Bom dia! Ai, que banca tão gira. É nova? Cheira maravilhosamente." -- starfern
texts["EP1_D04_DAY_start0"] = "Bom dia! É o nosso quarto dia. Bem-vinda! E quem é este pequenito?" -- wrenna
texts["EP1_D04_DAY_start1"] = "Este é o Ashcombe. Diz olá, Ashcombe... não? É um bocadinho tímido com caras novas." -- starfern
texts["EP1_D04_DAY_start2"] = "Sou a Starfern. Mudámo-nos agora para trás do parque e ainda não conheço ninguém." -- starfern
texts["EP1_D04_DAY_start3"] = "Nós também não, na verdade. Mudámo-nos para a casa velha da colina na semana passada." -- wrenna
texts["EP1_D04_DAY_start4"] = "A casa velha da colina? A da chaminé torta? É seguro viver lá?" -- starfern
texts["EP1_D04_DAY_start5"] = "Quase sempre! O telhado pinga um bocado, as escadas rangem... e à noite os canos cantam." -- wrenna
texts["EP1_D04_DAY_start6"] = "É por isso que tenho esta banca. Cada moeda vai para a arranjar, divisão a divisão." -- wrenna
texts["EP1_D04_DAY_start7"] = "Então serei a tua primeira cliente habitual. Ashcombe, para de comer as flores!" -- starfern

texts["EP1_D04_DAY_END1"] = "Bem-vinda a casa! Cuidado, a terceira tábua a contar da porta está solta. Já trato disso." -- tobiah
texts["EP1_D04_DAY_END2"] = "Olha, Tobiah! Quatro dias e o frasco já está meio cheio." -- wrenna
texts["EP1_D04_DAY_END3"] = "Contei-as duas vezes! Cem e... montes delas!" -- liesl
texts["EP1_D04_DAY_END4"] = "Chega para janelas novas na sala. Acabaram-se as correntes de ar ao jantar." -- tobiah
texts["EP1_D04_DAY_END5"] = "Hum. No meu tempo, aquela banca pagava um telhado inteiro. Mas é um bom começo, rapariga." -- lucan
texts["EP1_D04_DAY_END6"] = "Então amanhã vendo o dobro. E agora, quem quer sopa?" -- wrenna

-- Day 5
texts["EP1_D05_DAY_START1"] = "Bom dia! Sou o Fennick, tomo conta deste parque. E tu deves ser a nova dona da banca!" -- fennick
texts["EP1_D05_DAY_START2"] = "Isso é um skate? Podem andar disso no parque?" -- anselm
texts["EP1_D05_DAY_START3"] = "No meu parque, meu rapaz, é permitido tudo o que faça as pessoas sorrir." -- fennick
texts["EP1_D05_DAY_START4"] = "O parque inteiro fala dos teus bolos. E os patos também, desconfio." -- fennick
texts["EP1_D05_DAY_START5"] = "Mas uma banca com tanta gente precisa de alguém que entretenha a fila." -- fennick
texts["EP1_D05_DAY_START6"] = "Por isso trouxe-te o meu filho, o Piran. Anda de skate, faz malabarismos... às vezes até ouve." -- fennick
texts["EP1_D05_DAY_START7"] = "Pai. A sério. Não é malabarismo, chama-se freestyle." -- piran
texts["EP1_D05_DAY_START8"] = "Ele entretém os teus clientes. Assim não se mete em sarilhos, nem no meu escritório." -- fennick
texts["EP1_D05_DAY_START9"] = "Considera-o uma prenda do parque. De graça, o verão inteiro!" -- fennick
texts["EP1_D05_DAY_START10"] = "De graça? Ninguém me perguntou nada..." -- piran
texts["EP1_D05_DAY_START11"] = "Nem era preciso! Vá, filho. Deixa a senhora orgulhosa." -- fennick

texts["EP1_D05_DAY_END1"] = "Ottilie! O teu vestido do concurso! Começa daqui a uma hora!" -- mirabel
texts["EP1_D05_DAY_END2"] = "Eu disse-te para ficares quieta e limpa. De onde veio esta lama toda?" -- mirabel
texts["EP1_D05_DAY_END3"] = "Não quero ir a um concurso parvo! Quero brincar com a Liesl!" -- ottilie
texts["EP1_D05_DAY_END4"] = "Eh, eh! Em mim não! É a minha única camisa lavada!" -- anselm
texts["EP1_D05_DAY_END5"] = "Guerra de lama! Guerra de lama!" -- liesl
texts["EP1_D05_DAY_END6"] = "É o que dá andar perto de uma banca de comida. Ottilie, vamos embora. JÁ." -- mirabel
texts["EP1_D05_DAY_END7"] = "Anselm, tens aqui uma coisinha... em todo o lado. A mangueira está atrás da banca." -- wrenna

-- Day 6
texts["EP1_D06_DAY_START1"] = "Bom dia. Fiz... café. Para toda a gente. Não olhes assim para mim." -- anselm
texts["EP1_D06_DAY_START2"] = "O Anselm fez café? Devo ficar preocupada? O que é que partiste?" -- wrenna
texts["EP1_D06_DAY_START3"] = "Nada! Bem, uma chávena. Olha, sobre o outro dia... deixa. Depois." -- anselm
texts["EP1_D06_DAY_START4"] = "A Mirabel reservou a mesa grande da tua banca para o almoço. Ela e duas amigas." -- odessa
texts["EP1_D06_DAY_START5"] = "A Mirabel? Na MINHA banca? Ai não. Hoje tem de estar tudo perfeito!" -- wrenna

texts["EP1_D06_DAY_END1"] = "Wren... sobre o outro dia. Desculpa ter sido tão resmungão. A faculdade, a mudança, tudo." -- anselm
texts["EP1_D06_DAY_END2"] = "Eu sei. A mãe contou-me que tiveste um ano difícil. Podias ter dito, simplesmente." -- wrenna
texts["EP1_D06_DAY_END3"] = "Seja como for, hoje estiveste impecável. A Mirabel quase sorriu. Quase." -- wrenna
texts["EP1_D06_DAY_END4"] = "Pediu três sobremesas! Acho que é a maneira dela de pedir desculpa." -- anselm
texts["EP1_D06_DAY_END5"] = "Então... posso ficar mais um bocadinho? Estou a ficar bom nas limonadas." -- anselm
texts["EP1_D06_DAY_END6"] = "Pode ficar enquanto continuar a fazer café. E agora, quem dá de comer a este coelho?" -- odessa
texts["EP1_D06_DAY_END7"] = "Claro que podes ficar, tonto. A família ajuda-se, lembras-te?" -- wrenna

-- Day 7
texts["EP1_D07_DAY_START1"] = "Ah! Então esta é a pequena banca de que a cidade inteira fala. Eu sou o Caspian." -- caspian
texts["EP1_D07_DAY_START2"] = "Escrevo sobre comida, minha senhora. Os restaurantes tremem quando pego no garfo." -- caspian
texts["EP1_D07_DAY_START3"] = "Querido, por favor. Ninguém treme. Desculpe-o, não tomou o pequeno-almoço." -- cressida
texts["EP1_D07_DAY_START4"] = "Um verdadeiro cozinheiro julga-se pelo prato mais simples. Pão. Manteiga. Honestidade." -- caspian
texts["EP1_D07_DAY_START5"] = "Imagine: uma côdea que canta ao partir-se, um miolo macio como uma nuvem." -- caspian
texts["EP1_D07_DAY_START6"] = "Hoje vou provar a sua comida e dizer ao mundo exatamente o que penso." -- caspian
texts["EP1_D07_DAY_START7"] = "Oh! Hum... então é melhor não queimar nada. Tome, prove um bolo." -- wrenna
texts["EP1_D07_DAY_START8"] = "Não, não. Um crítico nunca aceita o primeiro bolo que lhe oferecem. Aceita o segundo." -- caspian
texts["EP1_D07_DAY_START9"] = "Faz isto em todo o lado. Na semana passada deu um sermão de uma hora a um padeiro." -- cressida
texts["EP1_D07_DAY_START10"] = "Muito bem. Vejamos do que é capaz esta humilde banca." -- caspian
texts["EP1_D07_DAY_START11"] = "Mmm. Estaladiço. Amanteigado. Quentinho. Vou precisar de outro, só para investigação." -- caspian
texts["EP1_D07_DAY_START12"] = "Leve os que quiser! Isso quer dizer que vai escrever uma coisa simpática?" -- wrenna
texts["EP1_D07_DAY_START13"] = "Quer dizer, minha senhora, que voltarei. Sirva bem hoje. Estou de olho." -- caspian

texts["EP1_D07_DAY_END1"] = "Mãe! Pai! Já voltaram da viagem! Liesl, olha quem está aqui!" -- wrenna
texts["EP1_D07_DAY_END2"] = "Podiam ter ligado. Tinha feito um bolo... bem, passei o dia inteiro a fazer bolos." -- wrenna
texts["EP1_D07_DAY_END3"] = "Ligámos, Wrenna. Quatro vezes. O teu telefone deve estar debaixo de uma pilha de guardanapos." -- oriel
texts["EP1_D07_DAY_END4"] = "Uma banca de comida. Com a cabeça que tens para os números. Enfim, veremos quanto tempo dura." -- oriel
texts["EP1_D07_DAY_END5"] = "Não ligues, querida. Quem quer jogar à bola? Trouxe bolas!" -- matthias
texts["EP1_D07_DAY_END6"] = "Olá, mãe. Sim, também estou aqui. Não, não quero falar da faculdade." -- anselm

-- Day 8
texts["EP1_D08_DAY_START1"] = "Patrulha, ALTO! Em fila por altura! Escuteiro três, tu também!" -- ulric
texts["EP1_D08_DAY_START2"] = "Bom dia, minha senhora! Sou o Ulric, chefe dos escuteiros. Viemos pelo distintivo do almoço!" -- ulric
texts["EP1_D08_DAY_START3"] = "O distintivo do almoço? Hum... sejam bem-vindos! E o que tem um escuteiro de fazer?" -- wrenna
texts["EP1_D08_DAY_START4"] = "Pedir com educação, comer tudo e agradecer. Hesper, guarda esse livro!" -- ulric
texts["EP1_D08_DAY_START5"] = "Chama-se ler, pai. Há quem o faça por gosto." -- hesper
texts["EP1_D08_DAY_START6"] = "Para a mesa grande, patrulha! ORDINÁRIO, MARCHE!" -- ulric

texts["EP1_D08_DAY_END2"] = "Escuteiros. Numa banca de comida. No meu tempo cozinhavam na fogueira." -- mirabel
texts["EP1_D08_DAY_END3"] = "Mesmo assim... uma patrulha inteira de crianças esfomeadas e nem uma queixa. Estive atenta." -- mirabel
texts["EP1_D08_DAY_END4"] = "Isso foi um elogio, Mirabel? Devo apontar a data?" -- wrenna
texts["EP1_D08_DAY_END5"] = "Não fiques com ideias, querida. Foi uma observação." -- mirabel
texts["EP1_D08_DAY_END6"] = "O meu café também serve almoços ótimos, sabes? Em pratos a sério." -- mirabel
texts["EP1_D08_DAY_END7"] = "Ottilie, despede-te. Temos... umas coisas em que pensar." -- mirabel
texts["EP1_D08_DAY_END1"] = "Liesl! Liesl! Viste os escuteiros? Um deles tinha uma bússola a sério!" -- ottilie
texts["EP1_D08_DAY_END8"] = "Está a amolecer. Sinto-o. Liesl, anda ajudar-me a dar de comer ao coelho!" -- wrenna

-- Day 9
texts["EP1_D09_DAY_START1"] = "Mãe, a Ottilie pode vir à banca hoje? Diz que a mãe dela está sempre zangada." -- liesl
texts["EP1_D09_DAY_START2"] = "A Mirabel não está zangada, querida. Só anda... muito ocupada a ter orgulho no café dela." -- wrenna
texts["EP1_D09_DAY_START3"] = "Passou a semana a olhar para a tua fila do outro lado da praça. Eu chamo a isso inveja." -- tobiah
texts["EP1_D09_DAY_START4"] = "A mãe dela vendia pães ao lado da minha banca há quarenta anos. Mesmo nariz, mesma carranca." -- lucan
texts["EP1_D09_DAY_START5"] = "Se calhar está na hora de alguém lhe oferecer uma limonada. Anda, Liesl, estamos atrasadas!" -- wrenna

texts["EP1_D09_DAY_END1"] = "Wrenna, querida... posso dar-te uma palavrinha? Sem ouvidos pequeninos à escuta?" -- mirabel
texts["EP1_D09_DAY_END2"] = "Claro. Passa-se alguma coisa? O Anselm voltou a salpicar-te a montra?" -- wrenna
texts["EP1_D09_DAY_END3"] = "Não. É a Ottilie. Não fala de outra coisa senão da Liesl e dos teus bolos." -- mirabel
texts["EP1_D09_DAY_END4"] = "A Liesl é igualzinha. Hoje de manhã fez um desenho para a Ottilie. É quase tudo cobertura." -- wrenna
texts["EP1_D09_DAY_END5"] = "O meu café está muito sossegado esta semana. Agora o parque inteiro vem ter contigo." -- mirabel
texts["EP1_D09_DAY_END6"] = "Talvez... as meninas pudessem brincar juntas no domingo. No meu café. Eu faço um bolo." -- mirabel
texts["EP1_D09_DAY_END7"] = "Sim, sim, sim! Podemos, mãe? Por favor? Eu porto-me bem!" -- liesl
texts["EP1_D09_DAY_END8"] = "E vou com o vestido da lama! Estou a brincar, mãe. Mais ou menos." -- ottilie
texts["EP1_D09_DAY_END9"] = "Adorávamos, Mirabel. Obrigada... a sério. Liesl, vai dar o desenho à Ottilie!" -- wrenna

-- Day 10
texts["EP1_D10_DAY_START1"] = "Wrenna, querida, trouxe-te uma coisa. Não faças essa cara, são só pastas." -- mirabel
texts["EP1_D10_DAY_START2"] = "Ementas, tabelas de preços, todos os fornecedores da cidade. Trinta anos do meu café." -- mirabel
texts["EP1_D10_DAY_START3"] = "Uma banca que alimenta o parque inteiro tem de ser bem gerida, não à sorte." -- mirabel
texts["EP1_D10_DAY_START4"] = "Lê-as hoje à noite. E, pelo amor de Deus, para de dar borlas aos patos." -- mirabel
texts["EP1_D10_DAY_START5"] = "Trinta anos de pastas. Eu tinha trazido um bolo. Há quem mostre carinho com papelada." -- odessa
texts["EP1_D10_DAY_START6"] = "Eu ouvi, Odessa. Agora vai, querida. A tua fila está à espera." -- mirabel
texts["EP1_D10_DAY_START7"] = "Obrigada, Mirabel. A sério. Vou ler cada página... logo a seguir ao turno." -- wrenna

texts["EP1_D10_DAY_END1"] = "Menina, como neste parque há sessenta anos. O melhor churrasco desde o do Lucan." -- senior01
texts["EP1_D10_DAY_END2"] = "Desde o do Lucan? Conheceu o meu sogro quando ele tinha a banca?" -- wrenna
texts["EP1_D10_DAY_END3"] = "Então volte amanhã! A primeira limonada do dia é oferta da casa." -- wrenna
texts["EP1_D10_DAY_END4"] = "Pareces exausto, Tobiah. Toma, uma limonada para o meu faz-tudo preferido." -- wrenna
texts["EP1_D10_DAY_END5"] = "Dez dias, Wrenna. Dez dias e a sala está pronta. Anda ver!" -- tobiah
texts["EP1_D10_DAY_END6"] = "Mãe, fecha os olhos! Não vale espreitar! Avô, dá-lhe a mão!" -- liesl
texts["EP1_D10_DAY_END7"] = "Cuidado com o tapete velho, ainda está... não, desapareceu. O Tobiah deitou fora o meu tapete." -- lucan
texts["EP1_D10_DAY_END8"] = "Oh... janelas novas, paredes acabadas de pintar... que lindo. Finalmente parece um lar." -- wrenna
texts["EP1_D10_DAY_END9"] = "Já não era sem tempo. Estava farta de dormir entre caixas no quarto de hóspedes." -- odessa
texts["EP1_D10_DAY_END10"] = "Uma divisão pronta, a casa toda por fazer. Amanhã à mesma hora, patroa?" -- tobiah
texts["EP1_D10_DAY_END11"] = "Amanhã à mesma hora. E no dia seguinte também. Esta família não desiste!" -- wrenna

-- Challenge 4
texts["EP1_C04_LOST1"] = "Receio que não possamos esperar mais. Tenha um bom dia, minha senhora." -- vip1
