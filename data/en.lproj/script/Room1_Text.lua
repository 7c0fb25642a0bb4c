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

-- Day 2
texts["EP1_D02_DAY_START1"] = "Bad news, love. Last night’s storm gave the stand a proper beating." -- tobiah
texts["EP1_D02_DAY_START2"] = "The awning is torn, the bench wobbles and the sign hangs by one nail." -- tobiah
texts["EP1_D02_DAY_START3"] = "I’d fix it all myself, but the house needs me. The pipes are singing again." -- tobiah
texts["EP1_D02_DAY_START4"] = "So here’s my toolbox. A hammer and a smile, that’s all it takes!" -- tobiah
texts["EP1_D02_DAY_START5"] = "A hammer and a smile? Tobiah, I can barely hang a picture!" -- wrenna
texts["EP1_D02_DAY_START6"] = "You’ll be fine. Mend things between customers, and mind your thumbs." -- tobiah
texts["EP1_D02_DAY_START7"] = "Fine. Here’s the list for the hardware shop. Now go and save our pipes!" -- wrenna

texts["EP1_D02_DAY_END1"] = "Ta-daa! The great Lucan returns to his old stand! Did you miss me?" -- lucan
texts["EP1_D02_DAY_END2"] = "Lucan! Odessa! Did you come to see if your old stand survived?" -- wrenna
texts["EP1_D02_DAY_END3"] = "We came to celebrate, girl! A stand that survives a storm deserves a little magic." -- lucan
texts["EP1_D02_DAY_END4"] = "Is that a real rabbit? Where on earth did you keep him all day?" -- wrenna
texts["EP1_D02_DAY_END5"] = "A magician never tells. He’s been very patient, the little fellow." -- lucan
texts["EP1_D02_DAY_END6"] = "Now, say hello to... OUCH! He bit me! Forty years on stage and not one bite!" -- lucan
texts["EP1_D02_DAY_END7"] = "He likes me! Mum, can I keep him? Please, please, please?" -- liesl_follow
texts["EP1_D02_DAY_END8"] = "Well... I suppose the stand could use a mascot. But you clean the hutch!" -- wrenna

-- Day 3
texts["EP1_D03_DAY_start1"] = "Anselm? Is that really you? Come here, little brother!" -- wrenna
texts["EP1_D03_DAY_start2"] = "Look at you, all grown up! Why didn’t you tell us you were coming?" -- wrenna
texts["EP1_D03_DAY_start3"] = "Mum said you could use an extra pair of hands. Her words, not mine." -- anselm
texts["EP1_D03_DAY_start4"] = "Honestly? I had nowhere better to be. College didn’t exactly work out." -- anselm
texts["EP1_D03_DAY_start5"] = "Don’t look at me like that. It’s not a big deal, all right?" -- anselm
texts["EP1_D03_DAY_start6"] = "I just need somewhere to stay for a while. I’ll sleep on the floor if I have to." -- anselm
texts["EP1_D03_DAY_start7"] = "And please don’t start with the questions. Not today." -- anselm
texts["EP1_D03_DAY_start8"] = "Nice stand, by the way. Smells better than the college canteen." -- anselm
texts["EP1_D03_DAY_start9"] = "You can stay as long as you like. Family helps family." -- wrenna
texts["EP1_D03_DAY_start10"] = "But no moping around my stand! Customers can smell a grumpy face." -- wrenna
texts["EP1_D03_DAY_start11"] = "Hmm... where on earth are we going to put him? The house is full of boxes." -- wrenna
texts["EP1_D03_DAY_start12"] = "I’ll be by the fence if anyone needs me. Which they won’t." -- anselm

texts["EP1_D03_DAY_END1"] = "Ottilie insisted on visiting her little friend. I only came to keep an eye on her." -- mirabel
texts["EP1_D03_DAY_END2"] = "Liesl will be thrilled. Would you like a lemonade while they play, Mirabel?" -- wrenna
texts["EP1_D03_DAY_END3"] = "From a stand? No, thank you, dear. I have a café full of real glasses." -- mirabel
texts["EP1_D03_DAY_END4"] = "Liesl, Liesl! Let’s play shop! I’ll be the café and you be the stand!" -- ottilie
texts["EP1_D03_DAY_END5"] = "Who’s the lady with her nose in the air? She looks at everything like it’s sticky." -- anselm
texts["EP1_D03_DAY_END6"] = "That’s Mirabel. Be nice, Anselm... her daughter is Liesl’s best friend." -- wrenna

-- Day 4
texts["EP1_D04_DAY_start"] = "Good morning! Oh, what a sweet little stand. Is it new? It smells wonderful." -- starfern
texts["EP1_D04_DAY_start0"] = "Good morning! It’s our fourth day. Welcome! And who’s this little one?" -- wrenna
texts["EP1_D04_DAY_start1"] = "This is Ashcombe. Say hello, Ashcombe... no? He’s a bit shy with new faces." -- starfern
texts["EP1_D04_DAY_start2"] = "I’m Starfern. We just moved in behind the park, and I don’t know a soul here yet." -- starfern
texts["EP1_D04_DAY_start3"] = "Neither do we, really. We moved into the old house on the hill last week." -- wrenna
texts["EP1_D04_DAY_start4"] = "The old house on the hill? With the crooked chimney? Is it safe to live in?" -- starfern
texts["EP1_D04_DAY_start5"] = "Mostly! The roof leaks a bit, the stairs creak... and the pipes sing at night." -- wrenna
texts["EP1_D04_DAY_start6"] = "That’s why I run this stand. Every coin goes into fixing it up, one room at a time." -- wrenna
texts["EP1_D04_DAY_start7"] = "Well then, I’ll be your first regular. Ashcombe, stop eating the flowers!" -- starfern

texts["EP1_D04_DAY_END1"] = "Welcome home! Careful, the third floorboard from the door is loose. I’m on it." -- tobiah
texts["EP1_D04_DAY_END2"] = "Look, Tobiah! Four days, and the jar is already half full." -- wrenna
texts["EP1_D04_DAY_END3"] = "I counted them twice! One hundred and... lots!" -- liesl
texts["EP1_D04_DAY_END4"] = "Enough for new windows in the living room. No more draughts at dinner." -- tobiah
texts["EP1_D04_DAY_END5"] = "Hmph. In my day that stand paid for a whole roof. Still, it’s a good start, girl." -- lucan
texts["EP1_D04_DAY_END6"] = "Then tomorrow I’ll sell twice as much. Now, who wants soup?" -- wrenna

-- Day 5
texts["EP1_D05_DAY_START1"] = "Good morning! I’m Fennick, the park keeper. You must be the new stand owner!" -- fennick
texts["EP1_D05_DAY_START2"] = "Is that a skateboard? Are those even allowed in the park?" -- anselm
texts["EP1_D05_DAY_START3"] = "In my park, young man, anything that makes people smile is allowed." -- fennick
texts["EP1_D05_DAY_START4"] = "The whole park is talking about your pastries. The ducks too, I suspect." -- fennick
texts["EP1_D05_DAY_START5"] = "But a busy stand needs someone to keep the queue happy while it waits." -- fennick
texts["EP1_D05_DAY_START6"] = "So I brought you my son, Piran. He skates, he juggles... sometimes he even listens." -- fennick
texts["EP1_D05_DAY_START7"] = "Dad. Seriously. It’s not juggling, it’s called freestyle." -- piran
texts["EP1_D05_DAY_START8"] = "He’ll entertain your customers. It keeps him out of trouble, and out of my office." -- fennick
texts["EP1_D05_DAY_START9"] = "Consider him a gift from the park. Free of charge, for the whole summer!" -- fennick
texts["EP1_D05_DAY_START10"] = "Free of charge? Nobody asked me about that..." -- piran
texts["EP1_D05_DAY_START11"] = "Nobody needed to! Off you go, son. Make the lady proud." -- fennick

texts["EP1_D05_DAY_END1"] = "Ottilie! Your pageant dress! The contest starts in one hour!" -- mirabel
texts["EP1_D05_DAY_END2"] = "I told you to stand still and stay clean. Where did all this mud come from?" -- mirabel
texts["EP1_D05_DAY_END3"] = "I don’t want to be in a silly contest! I want to play with Liesl!" -- ottilie
texts["EP1_D05_DAY_END4"] = "Whoa, whoa! Not at me! This is my only clean shirt!" -- anselm
texts["EP1_D05_DAY_END5"] = "Mud fight! Mud fight!" -- liesl
texts["EP1_D05_DAY_END6"] = "This is what happens near a food stand. Ottilie, we are leaving. NOW." -- mirabel
texts["EP1_D05_DAY_END7"] = "Anselm, you’ve got a little something... everywhere. The hose is behind the stand." -- wrenna

-- Day 6
texts["EP1_D06_DAY_START1"] = "Morning. I... made coffee. For everybody. Don’t look at me like that." -- anselm
texts["EP1_D06_DAY_START2"] = "Anselm made coffee? Should I be worried? What did you break?" -- wrenna
texts["EP1_D06_DAY_START3"] = "Nothing! Well, one cup. Listen, about the other day... never mind. Later." -- anselm
texts["EP1_D06_DAY_START4"] = "Mirabel has booked the big table at your stand for lunch. Her and two friends." -- odessa
texts["EP1_D06_DAY_START5"] = "Mirabel? At MY stand? Oh no. Everything has to be perfect today!" -- wrenna

texts["EP1_D06_DAY_END1"] = "Wren... about the other day. Sorry I was such a grump. College, the move, everything." -- anselm
texts["EP1_D06_DAY_END2"] = "I know. Mum told me you had a hard year. You could have just said so." -- wrenna
texts["EP1_D06_DAY_END3"] = "Anyway, you were brilliant today. Mirabel almost smiled. Almost." -- wrenna
texts["EP1_D06_DAY_END4"] = "She ordered three desserts! I think that’s her way of saying sorry too." -- anselm
texts["EP1_D06_DAY_END5"] = "So... can I stay a bit longer? I’m getting good at lemonade." -- anselm
texts["EP1_D06_DAY_END6"] = "He can stay as long as he keeps making coffee. Now, who feeds this rabbit?" -- odessa
texts["EP1_D06_DAY_END7"] = "Of course you can stay, silly. Family helps family, remember?" -- wrenna

-- Day 7
texts["EP1_D07_DAY_START1"] = "Ah! So this is the little stand the whole town whispers about. I am Caspian." -- caspian
texts["EP1_D07_DAY_START2"] = "I write about food, madam. Restaurants tremble when I pick up my fork." -- caspian
texts["EP1_D07_DAY_START3"] = "Darling, please. They don’t tremble. Forgive him, he skipped breakfast." -- cressida
texts["EP1_D07_DAY_START4"] = "A true cook is judged by the simplest dish. Bread. Butter. Honesty." -- caspian
texts["EP1_D07_DAY_START5"] = "Picture it: a crust that sings when you break it, a crumb as soft as a cloud." -- caspian
texts["EP1_D07_DAY_START6"] = "Today I shall taste your food and tell the world exactly what I think." -- caspian
texts["EP1_D07_DAY_START7"] = "Oh! Um... then I’d better not burn anything. Please, try a pastry." -- wrenna
texts["EP1_D07_DAY_START8"] = "No, no. A critic never takes the first pastry offered. He takes the second." -- caspian
texts["EP1_D07_DAY_START9"] = "He does this everywhere. Last week he lectured a baker for an hour." -- cressida
texts["EP1_D07_DAY_START10"] = "Very well. Let us see what this humble stand can do." -- caspian
texts["EP1_D07_DAY_START11"] = "Mmm. Flaky. Buttery. Warm. I shall need a second one, purely for research." -- caspian
texts["EP1_D07_DAY_START12"] = "Take as many as you like! Does that mean you’ll write something nice?" -- wrenna
texts["EP1_D07_DAY_START13"] = "It means, madam, that I shall be back. Serve well today. I am watching." -- caspian

texts["EP1_D07_DAY_END1"] = "Mum! Dad! You’re back from your trip! Liesl, look who’s here!" -- wrenna
texts["EP1_D07_DAY_END2"] = "You could have called. I’d have baked something... well, I baked all day anyway." -- wrenna
texts["EP1_D07_DAY_END3"] = "We did call, Wrenna. Four times. Your phone is under a pile of napkins, I expect." -- oriel
texts["EP1_D07_DAY_END4"] = "A food stand. With your head for numbers. Well, we’ll see how long it lasts." -- oriel
texts["EP1_D07_DAY_END5"] = "Don’t mind her, sweetheart. Who wants to play catch? I brought balls!" -- matthias
texts["EP1_D07_DAY_END6"] = "Hi, Mum. Yes, I’m here too. No, I don’t want to talk about college." -- anselm

-- Day 8
texts["EP1_D08_DAY_START1"] = "Troop, HALT! Line up by height! Scout three, that means you too!" -- ulric
texts["EP1_D08_DAY_START2"] = "Good morning, madam! Ulric, park scout leader. We’ve come for our lunch badge!" -- ulric
texts["EP1_D08_DAY_START3"] = "The lunch badge? Um... welcome! What does a scout have to do for that?" -- wrenna
texts["EP1_D08_DAY_START4"] = "Order politely, finish your plate, say thank you. Hesper, put that book away!" -- ulric
texts["EP1_D08_DAY_START5"] = "It’s called reading, Dad. Some of us do it for fun." -- hesper
texts["EP1_D08_DAY_START6"] = "To the big table, troop! MARCH!" -- ulric

texts["EP1_D08_DAY_END2"] = "Scouts. At a food stand. In my day they cooked over a campfire." -- mirabel
texts["EP1_D08_DAY_END3"] = "Still... a whole troop of hungry children and not one complaint. I watched. Closely." -- mirabel
texts["EP1_D08_DAY_END4"] = "Was that a compliment, Mirabel? Should I write down the date?" -- wrenna
texts["EP1_D08_DAY_END5"] = "Don’t get ideas, dear. It was an observation." -- mirabel
texts["EP1_D08_DAY_END6"] = "My café does a very nice lunch too, you know. On real plates." -- mirabel
texts["EP1_D08_DAY_END7"] = "Ottilie, say goodbye. We have... things to think about." -- mirabel
texts["EP1_D08_DAY_END1"] = "Liesl! Liesl! Did you see the scouts? One of them had a real compass!" -- ottilie
texts["EP1_D08_DAY_END8"] = "She’s softening. I can feel it. Liesl, come and help me feed the rabbit!" -- wrenna

-- Day 9
texts["EP1_D09_DAY_START1"] = "Mum, can Ottilie come to the stand today? She says her mum is always cross." -- liesl
texts["EP1_D09_DAY_START2"] = "Mirabel isn’t cross, sweetie. She’s just... very busy being proud of her café." -- wrenna
texts["EP1_D09_DAY_START3"] = "She’s watched your queue from across the square all week. I’d call that jealous." -- tobiah
texts["EP1_D09_DAY_START4"] = "Her mother sold buns next to my stand forty years ago. Same nose, same frown." -- lucan
texts["EP1_D09_DAY_START5"] = "Then maybe it’s time somebody offered her a lemonade. Come on, Liesl, we’re late!" -- wrenna

texts["EP1_D09_DAY_END1"] = "Wrenna, dear... may I have a word? Without little ears listening?" -- mirabel
texts["EP1_D09_DAY_END2"] = "Of course. Is something wrong? Did Anselm splash your window again?" -- wrenna
texts["EP1_D09_DAY_END3"] = "No. It’s Ottilie. She talks about nothing but Liesl and your pastries." -- mirabel
texts["EP1_D09_DAY_END4"] = "Liesl is just the same. She made Ottilie a drawing this morning. It’s mostly icing." -- wrenna
texts["EP1_D09_DAY_END5"] = "My café is very quiet this week. I suppose the whole park comes to you now." -- mirabel
texts["EP1_D09_DAY_END6"] = "Perhaps... the girls could play together on Sunday. At my café. I’ll bake." -- mirabel
texts["EP1_D09_DAY_END7"] = "Yes, yes, yes! Can we, Mum? Please? I’ll be good!" -- liesl
texts["EP1_D09_DAY_END8"] = "And I’ll wear my muddy dress! Just kidding, Mama. Mostly." -- ottilie
texts["EP1_D09_DAY_END9"] = "We’d love to, Mirabel. Thank you... really. Liesl, go and give Ottilie her drawing!" -- wrenna

-- Day 10
texts["EP1_D10_DAY_START1"] = "Wrenna, dear, I brought you something. Don’t look so frightened, they’re folders." -- mirabel
texts["EP1_D10_DAY_START2"] = "Menus, price lists, every supplier in town. Thirty years of my café." -- mirabel
texts["EP1_D10_DAY_START3"] = "A stand that feeds the whole park should be run properly, not on luck." -- mirabel
texts["EP1_D10_DAY_START4"] = "Read them tonight. And for heaven’s sake, stop giving free refills to the ducks." -- mirabel
texts["EP1_D10_DAY_START5"] = "Thirty years of folders. I’d have brought a cake. Some show love with paperwork." -- odessa
texts["EP1_D10_DAY_START6"] = "I heard that, Odessa. Now off you go, dear. Your queue is waiting." -- mirabel
texts["EP1_D10_DAY_START7"] = "Thank you, Mirabel. Truly. I’ll read every page... right after the shift." -- wrenna

texts["EP1_D10_DAY_END1"] = "Young lady, I’ve eaten in this park for sixty years. Best barbecue since Lucan’s." -- senior01
texts["EP1_D10_DAY_END2"] = "Since Lucan’s? You knew my father-in-law when he ran this stand?" -- wrenna
texts["EP1_D10_DAY_END3"] = "Then come back tomorrow! Your first lemonade of the day is on the house." -- wrenna
texts["EP1_D10_DAY_END4"] = "You look exhausted, Tobiah. Here, a lemonade for my favourite handyman." -- wrenna
texts["EP1_D10_DAY_END5"] = "Ten days, Wrenna. Ten days, and the living room is finished. Come and see!" -- tobiah
texts["EP1_D10_DAY_END6"] = "Mum, close your eyes! No peeking! Grandpa, hold her hand!" -- liesl
texts["EP1_D10_DAY_END7"] = "Mind the old rug, it’s still... no, it’s gone. Tobiah threw out my rug." -- lucan
texts["EP1_D10_DAY_END8"] = "Oh... new windows, fresh paint... it’s beautiful. It finally feels like home." -- wrenna
texts["EP1_D10_DAY_END9"] = "About time. I was tired of sleeping between the boxes in the guest room." -- odessa
texts["EP1_D10_DAY_END10"] = "One room done, the whole house to go. Same time tomorrow, boss?" -- tobiah
texts["EP1_D10_DAY_END11"] = "Same time tomorrow. And the day after that. This family doesn’t give up!" -- wrenna

-- Challenge 4
texts["EP1_C04_LOST1"] = "I’m afraid we cannot wait any longer. Good day to you, madam." -- vip1
