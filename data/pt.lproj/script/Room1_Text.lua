-- The first episode's story lines: the opening scene (day 0) and the first day.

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
