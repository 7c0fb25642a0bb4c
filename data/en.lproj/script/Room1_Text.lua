-- The first episode's story lines: the opening scene (day 0) and the first day.

-- day 0
texts["EP1_D00_DAY_START1"] = "Home at last! Well... a home with leaky pipes and peeling walls." -- wrenna
texts["EP1_D00_DAY_START2"] = "It just needs a little love. We’ll fix it up, one room at a time." -- tobiah
texts["EP1_D00_DAY_START3"] = "And with what money, my boy? Fixing up a house this old costs a fortune." -- lucan
texts["EP1_D00_DAY_START4"] = "Then we’ll earn it. There has to be work somewhere in this town." -- wrenna
texts["EP1_D00_DAY_START5"] = "There’s my old food stand in the park. Nobody has opened its shutters in years." -- lucan
texts["EP1_D00_DAY_START6"] = "Wrenna, your cooking at that stand! People would queue right round the park." -- tobiah
texts["EP1_D00_DAY_START7"] = "Can I help too? I can count the coins!" -- liesl
texts["EP1_D00_DAY_START8"] = "All right! Tomorrow morning the stand opens again, and every coin goes into this house!" -- wrenna

-- Day 1
texts["EP1_D01_DAY_START1"] = "So this is it... our very own stand. What if nobody comes?" -- wrenna
texts["EP1_D01_DAY_START2"] = "They’ll come, love. The whole park already smells of your pastries." -- tobiah
texts["EP1_D01_DAY_START3"] = "And what if they all come at once? I’ve never run a stand before!" -- wrenna
texts["EP1_D01_DAY_START4"] = "Deep breath. Liesl, sweetie, go and play by the fence, but stay where I can see you." -- wrenna
texts["EP1_D01_DAY_START5"] = "I helped Grandpa run this stand every summer as a boy. I know all its little tricks." -- tobiah
texts["EP1_D01_DAY_START6"] = "Thanks, but I think I can manage on my own!" -- wrenna
texts["EP1_D01_DAY_START7"] = "Go on, help Grandpa unpack the boxes. I’ll call you if I need you." -- wrenna

texts["EP1_D01_DAY_END1"] = "Well, well. The old stand is open again. I suppose someone had to take pity on it." -- mirabel
texts["EP1_D01_DAY_END2"] = "I’m Mirabel, dear. I own the café across the square. Real tablecloths, real customers." -- mirabel
texts["EP1_D01_DAY_END3"] = "We had real customers today too. Quite a lot of them, actually!" -- wrenna
texts["EP1_D01_DAY_END4"] = "We’ll see how long that lasts. Beginners’ luck rarely survives the summer." -- mirabel
texts["EP1_D01_DAY_END5"] = "Ottilie! Come along, we are leaving. And don’t touch anything!" -- mirabel
texts["EP1_D01_DAY_END6"] = "Coming, Mama... Bye, Liesl! Your mum’s pastries smell yummy." -- ottilie
