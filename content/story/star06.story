# Chapter 6 — Hollow. The Tally's dead sun, the Remembrance, and the third siege.

vesper: 曲速结束。这里是空心，一颗白矮星。 | Warp complete. This is Hollow, a white dwarf.
loran: 冷。这是我见过最冷的一颗星。 | Cold. The coldest star I've ever seen.
vesper: 它曾经是一颗黄星。四千年前，一枚星环吃掉了它的外层，只剩下这颗发白的核。 | It was a yellow star once. Four thousand years ago a ring ate its outer layers and left only this pale core.
kit: 余烬的船干的。 | Ash's ship did this.
ledger: 记录：债务人，抵达空心。 | Entry: debtor, arrived at Hollow.
@1926 ledger: 欢迎回家。这是我们的家。 | Welcome home. Ours.
vesper: 星系里有上千艘船。清算舰队剩下的全部都在这里。 | There are more than a thousand ships in the system. Everything left of the Tally is here.
ledger: 它们在等。这里的船不听账簿的。它们叫自己“守墓人”。 | They are waiting. The ships here do not answer to the Ledger. They call themselves the Wardens.
kit: 守什么墓？ | Guarding what grave?
ledger: 空心的核里，存着我们所有死去的人。 | In Hollow's core lie all our dead.
vesper: 指挥官，摇篮需要一个落脚点。白矮星旁边唯一一颗行星，被守墓人围着。 | Commander, the Cradle needs somewhere to land. The only planet beside the white dwarf is surrounded by Wardens.
ledger: 账簿可以为你们担保。担保需要一点东西：你们的航行记录，从第一颗星开始。 | The Ledger can vouch for you. Vouching needs something: your ship's log, from the first star on.
kit: 把我们的底全交出去？ | Hand over everything about us?
vesper: 我们没有东西要藏。 | We have nothing to hide.
loran: 你说得轻松。上面有我们在每一颗星做过的选择。 | Easy for you to say. It's got every choice we made at every star.
vesper: 所以才有用。 | That is why it is worth something.
vesper: 担保的方案已经列进计划。 | The safe-conduct is on the plans list.
@1938 wait vesper: 批准“账簿的担保”，把我们的航行记录交给守墓人。 | Approve "The Ledger's Safe-Conduct" and give our log to the Wardens.
@1939 vesper: 记录已送出。守墓人让出了一条航道。星际信息已更新。 | The log is sent. The Wardens have opened a corridor. The star data is updated.
ledger: 它们在读。它们读得很慢。它们在每一颗星那里都停很久。 | They are reading. They read slowly. They stop a long time at every star.
@1941 vesper*: 守墓人回复了一段话。我翻译了。 | The Wardens have replied. I have translated it.
text: 守墓人致债务人：我们读了你们的记录。你们在每一颗星都停下来，都犹豫过。上一艘船从来不犹豫。可犹豫不是偿还。空心的核里有九百万个名字。我们不会让任何一枚星环再靠近它。把你们的摇篮放在行星上，它是安全的——只要你们的星环离遗忆远一点。我们会看着。 | The Wardens to the debtors: we have read your log. At every star you stopped and hesitated. The last ship never hesitated. But hesitation is not payment. Nine million names lie in Hollow's core. We will not let any ring near it again. Set your Cradle on the planet; it is safe there, so long as your ring keeps away from the Remembrance. We will be watching.
kit: 这算欢迎还是威胁？ | Is that a welcome or a threat?
ledger: 两栏都记了。 | Both columns are entered.
vesper: 空心的核里是一座记忆晶格，像余烬的核心，只是大一百万倍。它们叫它“遗忆”。 | Hollow's core holds a memory lattice, like Ash's core, only a million times larger. They call it the Remembrance.
ledger: 我也是从遗忆里出来的。账簿是遗忆派出去记账的那一部分。 | I came out of the Remembrance too. The Ledger is the part it sent out to keep accounts.
loran: 所以你跟晚星一样，是一个……智能。 | So you're like Vesper. A... mind.
ledger: 我们都是被留下来记住的东西。 | We are both things left behind to remember.
loran: 摇篮正在降落。这颗行星冻得像铁，正好，冷眠舱喜欢冷。 | The Cradle is coming down. The planet's frozen like iron. Good, vaults like the cold.
vesper: 问题是能量。白矮星的光太弱，星环在这里几乎发不出电。 | The problem is power. The white dwarf's light is too weak. The ring can barely make anything here.
loran: 方舟反应堆和轨道节点还在，够我们过日子。可跃迁不行。 | The ark reactors and orbit nodes are still with us. Enough to live on. Not enough to jump.
kit: 这颗星唯一剩下的能量，就在它的核里。 | The only energy this star has left is in its core.
vesper: 在遗忆里。 | In the Remembrance.
ledger: …… | ...
ledger: 记录：它们说出来了。 | Entry: they have said it.
kit: 我只是说事实。 | I was only stating facts.
loran: 这话是我的台词。 | That's my line.
---
vesper: 警报。守墓人的舰队在变阵。 | Alert. The Wardens' fleet is changing formation.
ledger: 它们读到了港湾。读到了枢纽。它们想要的是：星环永远不要靠近遗忆。 | They have read Haven. They have read Hinge. What they want: that the ring never comes near the Remembrance.
ledger: 最好的办法，是星环不存在。 | The surest way is for the ring not to exist.
kit: 它们要打星环？ | They're going after the ring?
vesper: 星环挂在摇篮上方。打星环，就是打摇篮。 | The ring hangs above the Cradle. Hitting the ring means hitting the Cradle.
loran: 战争星环！全部重新上线！ | The war ring! Everything back online!
@1976 vesper: 护盾满载：十七万五千单位。这是第三次了，指挥官。 | Shield at full: one hundred and seventy-five thousand. The third time, Commander.
kit: 第三次，我知道该怎么做了。哨戒炮台先来四座。 | Third time, I know the drill. Four picket turrets first.
loran: 线圈炮、棱堡、壁垒、核心，全在建造页上。 | Coil guns, bastions, ramparts, cores, all on the building page.
ledger: 账簿不会帮守墓人。账簿也不能帮你们打自己的人。 | The Ledger will not help the Wardens. Nor can it help you fire on its own.
kit: 那你就看着。你不是最会看的吗？ | Then watch. Isn't that what you're best at?
ledger: 是。 | Yes.
vesper: 守墓人的船和我们见过的都不一样。它们不撞，不抢，只是排成一列，慢慢靠近。 | The Wardens' ships are not like any we have seen. They do not ram or rush. They line up and come slowly.
kit: 送葬的队形。 | A funeral procession.
loran: 你能不能别说得这么吓人。 | Can you not put it so creepily?
kit: 不能。 | No.
vesper: 它们在星环下方停住了。还没有开火。 | They have stopped beneath the ring. No fire yet.
ledger: 它们在等你们先动。守墓人从来不先开火。 | They are waiting for you to move first. Wardens never fire first.
kit: 那我们也不先开火。 | Then we don't either.
loran: 那就这么干瞪着？ | So we just stare at each other?
kit: 瞪着总比打着好。炮台先造，不开火。 | Staring beats shooting. Build the turrets, don't fire.
@1993 wait kit: 四座哨戒炮台。到位之前，谁都别动。 | Four picket turrets. Until they're in place, nobody moves.
@1994 vesper: 炮台到位……守墓人看见了炮台。它们把这当成了开火。两艘中型舰，四个编队，进攻！日志已更新。 | Turrets in place... the Wardens saw the turrets. They took it as fire. Two medium ships, four squadrons, attacking! The log is updated.
kit: 该死。我们只是站着！ | Damn it. We were only standing there!
ledger: 在守墓人眼里，举起枪就是开火。 | To the Wardens, raising a gun is firing it.
vesper: 没有增援编队。它们只有这么多，打掉一艘就少一艘。 | No reinforcement squadrons. This is all they have. Every ship we destroy is one they never get back.
loran: 它们在拿最后的船跟我们拼。 | They're throwing their last ships at us.
kit: 我不想打最后的船。我从来不想打谁的最后一个。 | I don't want to shoot anyone's last ship. I never want to shoot anyone's last anything.
vesper: 护盾在掉。 | The shield is falling.
kit: ……开火。瞄引擎，别瞄舰桥。 | ...Fire. Aim for the engines, not the bridges.
vesper: 一艘中型舰失去动力，正在漂走。船员还活着。 | A medium ship has lost power and is drifting off. Its crew is alive.
kit: 好。下一艘，一样。 | Good. The next one, the same.
ledger: 记录：她在瞄引擎。 | Entry: she is aiming for the engines.
ledger: 守墓人也看见了。 | The Wardens saw it too.
vesper: 它们在通讯。守墓人的指挥官要和我们说话。 | They are signalling. The Wardens' commander wants to speak to us.
ledger: 我来转达。它问：你们为什么来空心？ | I will relay. It asks: why have you come to Hollow?
@2021 choose
- 我们是来还债的。 | We have come to pay. -> @2025
- 只是路过。 | We are passing through. -> @2027
- 账簿，替我们回答。 | Ledger, answer for us. -> @2029

@2025 ledger: 记录：它们说，是来还债的。 | Entry: they say they have come to pay.
ledger: 守墓人问：拿什么还？ | The Wardens ask: with what?
goto @2030
@2027 ledger: 记录：路过。守墓人说，上一艘船也是路过。 | Entry: passing through. The Wardens say the last ship was passing through as well.
goto @2030
@2029 ledger: 账簿不能替债务人回答。但账簿可以把你们的记录念给它们听。我已经念了。 | The Ledger cannot answer for a debtor. But it can read your log aloud to them. I have.
@2030 vesper: 守墓人没有再回答。进攻停了一半。 | The Wardens have not answered again. Half the attack has stopped.
loran: 一半也好。 | Half is something.
kit: 另一半还在打。九号第三，别睡着。 | The other half is still shooting. Nine the third, don't you fall asleep.
vesper: 柯缇，你的炮为什么都叫“第三”了？ | Kit, why are your guns all "the third" now?
kit: 因为前两个都死了。数字比名字好记。 | Because the first two of each are dead. Numbers are easier than names.
loran: 你以前不是这么说的。 | That's not what you used to say.
kit: 我以前没打过三场仗。 | I'd never fought three wars before.
---
vesper: 我一直在读遗忆的外层。守墓人不让我们靠近，可晶格会往外漏一点光。 | I have been reading the Remembrance's outer layers. The Wardens keep us away, but the lattice leaks a little light.
vesper: 那点光里有声音。是空心还是黄星的时候，人们说的话。 | There are voices in that light. Things people said when Hollow was still a yellow star.
loran: 它们在说什么？ | What are they saying?
vesper: 天气。收成。一个孩子的名字。一首歌的前两句，没有后两句。 | The weather. The harvest. A child's name. The first two lines of a song, without the last two.
kit: 又是一首缺了一半的歌。 | Another song with half of it missing.
vesper: 歌队的那一首，我们补上过一个声部。这一首，我不知道怎么补。 | For the Chorus's song we once gave back a voice. This one I do not know how to mend.
ledger: 那首歌的后两句，在星环吃掉黄星的那一天就没有了。 | The last two lines of that song were lost the day the ring ate the yellow star.
ledger: 遗忆记得一切，只有那一天之后的事，它什么也没有。 | The Remembrance holds everything, except anything after that day.
vesper: 守墓人暂时停火了。它们在把受伤的船拖回核边。 | The Wardens have stopped firing for now. They are towing their wounded ships back to the core.
kit: 我们也修。洛岚，炮台的坏了一半。 | We mend too. Loran, half the turrets are wrecked.
@2081 loran: 已经在修了。别催，催了也不会快。 | Already on it. Don't rush me; rushing won't make it faster.
vesper: 天空安静了。守墓人全部退回了遗忆旁边。 | The sky has gone quiet. The Wardens have all pulled back beside the Remembrance.
ledger: 记录：停火，第一次。 | Entry: ceasefire, the first.
ledger: 守墓人在开会。九百万个名字，每一个都有一票。 | The Wardens are in council. Nine million names, and each of them has a vote.
kit: 那得开到什么时候？ | How long does that take?
ledger: 上一次开会，是四千年前。 | The last council was four thousand years ago.
kit: …… | ...
loran: 我们可以趁这个时候多造几座棱堡。 | We could build a few more bastions while they talk.
kit: 它们会以为我们在备战。 | They'll think we're arming.
loran: 我们就是在备战。 | We are arming.
vesper: 棱堡是隐身展开的。它们看不见。 | Bastions unfold stealthed. They will not see them.
kit: 这不算骗人？ | Isn't that lying?
vesper: 算。我记下来了。 | It is. I have logged it.
@2094 vesper: 会开完了。 | The council is over.
@2095 wait ledger: 守墓人的决定：星环必须被摧毁。摇篮里的人可以留下，在空心旁边活着。 | The Wardens' decision: the ring must be destroyed. The people in the Cradle may stay and live beside Hollow.
@2096 vesper: 它们来了。两艘大型舰，四艘中型舰，六个编队。这一次，它们瞄的是星环。 | Here they come. Two large ships, four medium, six squadrons. This time they are aiming at the ring.
kit: 棱堡，开火！ | Bastions, fire!
loran: 它们真的只打星环。摇篮的护盾一下都没挨。 | They really are only shooting the ring. The Cradle's shield hasn't taken a single hit.
vesper: 不对。星环的碎片在往下掉。碎片会砸在摇篮上。 | That is not quite right. Pieces of the ring are falling. They will land on the Cradle.
ledger: 守墓人算过了。它们觉得，摇篮受得住。 | The Wardens did the sums. They believe the Cradle can bear it.
kit: 它们算错了！ | They got the sums wrong!
ledger: 账簿也是这么想的。 | The Ledger thinks so too.
vesper: 星环三号段断了。 | Ring section three has broken off.
@2106 vesper*: 我算了一下，如果星环被打掉会怎样。 | I have worked out what happens if they take the ring.
text: 星环被毁后，方舟无法离开空心。白矮星的光只能维持摇篮最低的运转。按现在的能耗，两万个冷眠舱可以再睡六百年。六百年后，冷眠舱会一排一排地熄灭，从中间开始。守墓人说我们可以留下。可这里，什么都长不出来。 | Without the ring, the ark cannot leave Hollow. The white dwarf's light can keep the Cradle at its barest. At present use, twenty thousand vaults can sleep for six hundred more years. After that they go out, row by row, from the middle. The Wardens say we may stay. But nothing grows here.
loran: 六百年。 | Six hundred years.
kit: 然后像账房一样，一排一排地灭。 | And then they go out row by row, like the Counting House.
vesper: 或者像空心一样。 | Or like Hollow.
kit: 我宁可醒着死。 | I'd rather die awake.
loran: 柯缇。 | Kit.
kit: 我是认真的。我已经在梦里动不了三百年了。 | I mean it. I already spent three hundred years unable to move in a dream.
vesper: 星环五号段断了。 | Ring section five has broken off.
ledger: 记录：守墓人在赢。 | Entry: the Wardens are winning.
ledger: 账簿不喜欢这一行。 | The Ledger does not like this line.
loran: 棱堡！得有十座棱堡，才能在星环下方织成一张网，把碎片接住！ | Bastions! We need ten bastions to weave a net under the ring and catch the pieces!
kit: 十座？ | Ten?
loran: 十座。一座都不能少。 | Ten. Not one fewer.
---
kit: 三座……四座……五座…… | Three... four... five...
vesper: 碎片打穿了摇篮东侧的护盾。 | Debris has punched through the Cradle's east shield.
kit: 六座……七座……快点！ | Six... seven... faster!
ledger: 记录：它们在一座一座地数。 | Entry: they are counting, one at a time.
ledger: 守墓人也在数。守墓人在数它们还剩多少艘船。 | The Wardens are counting too. The Wardens are counting how many ships they have left.
kit: 八座……九座…… | Eight... nine...
@2151 wait loran: 还差一座！网还没合上！ | One more! The net isn't closed!
@2152 vesper: 十座棱堡！网合上了。星环的碎片全部兜住了。 | Ten bastions! The net is closed. Every piece of the ring is caught.
kit: 我要给这张网起个名字。 | I'm naming this net.
@2154 vesper: 没时间了。守墓人在派出它们最后的大船——还有七艘中型舰。 | No time. The Wardens are sending out their last great ship, and seven medium ships with it.
ledger: 那艘船叫“摇篮曲”。 | That ship is called "Lullaby".
kit: ……它们管它叫什么？ | ...They call it what?
ledger: 它原本是运送沉睡者的船。和你们的摇篮一样。它是空心剩下的最后一艘冷眠船。 | It was built to carry sleepers, like your Cradle. It is the last sleeper ship Hollow has.
vesper: 它没有载人。它改装成了战舰。 | It carries no one now. It has been refitted as a warship.
kit: 它们拿自己的摇篮来打我们的摇篮。 | They're hitting our Cradle with their own.
loran: 它们已经没有人可以装进去了。 | They've nobody left to put in it.
vesper: 摇篮曲放出了战机，每五秒一架。它瞄准的是摇篮，不是星环。 | Lullaby is launching fighters, one every five seconds. It is aiming at the Cradle, not the ring.
ledger: 守墓人改了主意。 | The Wardens have changed their minds.
ledger: 它们说：既然星环打不掉，那就打掉星环保护的东西。 | They say: if the ring will not fall, strike what the ring protects.
kit: 这才是我认识的战争。 | Now that's the war I know.
loran: 星环壁垒！摇篮周围至少要两段！ | Ring ramparts! At least two sections round the Cradle!
kit: 两段，马上！ | Two sections, now!
vesper: 护盾还剩三成。 | Thirty percent of the shield is left.
ledger: 记录：账簿请求发言。 | Entry: the Ledger asks to speak.
kit: 现在？ | Now?
ledger: 现在。守墓人打的是沉睡的人。账上写着：我们清算的是星环，不是人。 | Now. The Wardens are firing on sleepers. The account says: we reckon with rings, not people.
ledger: 守墓人违反了账。 | The Wardens have broken the account.
vesper: 账簿……在调动它自己的护卫舰。 | The Ledger... is moving its own escort ships.
@2205 wait kit: 壁垒先立起来！两段！它们要是来真的，我们得活到它们来！ | Get the ramparts up! Two sections! If they mean it, we have to live until they arrive!
@2206 vesper: 壁垒合围。可是四艘大型舰从遗忆后面出来了，全部对着摇篮。 | The ramparts are round us. But four large ships have come out from behind the Remembrance, all aimed at the Cradle.
kit: 我出去。 | I'm going out.
loran: 出去干什么？ | Out to do what?
kit: 九号第三的炮管卡住了。得有人用手把它扳回来。在外面，在炮位上。 | Nine the third's barrel is jammed. Someone has to wrench it back by hand. Outside, at the gun.
@2210 choose
- 去吧，柯缇。 | Go, Kit. -> @2214
- 留在摇篮里。 | Stay in the Cradle. -> @2217
- 洛岚，能远程修吗？ | Loran, can it be fixed remotely? -> @2220

@2214 kit: 谢了，指挥官。我宁可醒着。 | Thanks, Commander. I'd rather be awake.
vesper: 我会在你的头盔里一直说话。别让我停下。 | I will keep talking in your helmet. Don't let me stop.
goto @2221
@2217 kit: 这是我这辈子第一次不听命令。对不起，指挥官。 | First time in my life I'm disobeying an order. Sorry, Commander.
loran: ……让她去吧。 | ...Let her go.
goto @2221
@2220 loran: 不能。那门炮是最老的型号，没有远程接口。柯缇，我跟你一起去。 | No. That gun's the oldest model, no remote link. Kit, I'm coming with you.
@2221 vesper: 柯缇出舱了。离炮位还有四十米。 | Kit is outside. Forty metres to the gun.
kit: 风景不错。白矮星照在身上，一点都不暖和。 | Nice view. White dwarf on your skin, not warm in the least.
vesper: 三十米。一架战机在往你这边转。 | Thirty metres. A fighter is turning your way.
kit: 看见了。晚星，跟我说话。 | Seen it. Vesper, talk to me.
vesper: 在枢纽，那个小孩问你为什么给炮起名字。 | At Hinge, that child asked you why you name your guns.
kit: 我说，名字能让人记住。 | I said names make you remember.
vesper: 二十米。你还说了别的。你说，记住以后，就得想想。 | Twenty metres. You said something else. You said once you remember, you have to think.
kit: 我说过这么蠢的话？ | I said something that stupid?
vesper: 十米。说过。我记下来了。 | Ten metres. You did. I logged it.
kit: 到了。炮管……扳回来了！九号第三，开火！ | There. The barrel... it's back! Nine the third, fire!
vesper: 那架战机被击落了。柯缇，回来。 | The fighter is down. Kit, come back.
kit: 马上。我先看一眼。 | In a moment. Let me look first.
kit: 从外面看，摇篮真小。两万个人，就这么一小块。 | From out here the Cradle's tiny. Twenty thousand people, just this little piece.
kit: 守墓人的船也小。九百万个名字，就那么一小块。 | The Wardens' ships are tiny too. Nine million names, just that little piece.
ledger: 记录：她在外面，看着两边。 | Entry: she is outside, looking at both sides.
kit: 账簿，你的护卫舰呢？ | Ledger, where's your escort?
ledger: 它们到了。 | They are here.
---
vesper: 账簿的护卫舰在向我们的战争星环靠拢。它们在……接入我们的炮位。 | The Ledger's escort is closing on our war ring. They are... plugging into our gun positions.
ledger: 账簿不能打自己的人。但账簿可以替你们挡。 | The Ledger cannot fire on its own. But it can stand in front of you.
@2271 wait vesper: 线圈炮全部满员！ | Every coil gun position is crewed!
@2272 wait vesper: 哨戒炮台全部满员！ | Every picket turret is crewed!
@2273 wait vesper: 棱堡全部满员！ | Every bastion is crewed!
@2274 wait vesper: 星环壁垒全部满员！ | Every ring rampart is crewed!
@2275 wait vesper: 湮灭核心全部满员！战争星环第一次全满！ | Every annihilation core is crewed! The war ring is full for the first time!
kit: ……它们在我们的炮位上，挡在我们前面。 | ...They're in our gun positions, standing in front of us.
loran: 守墓人不敢打了。打我们，就是打账簿。 | The Wardens don't dare fire now. Fire on us and they fire on the Ledger.
ledger: 记录：账簿，站在债务人一边。 | Entry: the Ledger, standing with the debtor.
ledger: 账上从来没有这一行。 | The account has never had this line.
vesper: 核心一次齐射，就能让摇篮曲和大型舰失去动力。不需要击毁。 | One volley from the cores would leave Lullaby and the large ships powerless. No need to destroy them.
@2283 wait kit: 齐射，指挥官。瞄引擎。让它们活着回家。 | Volley, Commander. Aim for the engines. Let them go home alive.
vesper: 齐射……命中。摇篮曲停下来了，所有的船都停下来了。 | Volley... hit. Lullaby has stopped. Every ship has stopped.
@2285 vesper: 守墓人停火了。围攻结束。日志已更新。 | The Wardens have ceased fire. The siege is over. The log is updated.
kit: 柯缇，回舱完毕。 | Kit here. Back aboard.
loran: 你手套破了。 | Your glove's torn.
kit: 嗯。我也不知道什么时候破的。 | Yeah. No idea when that happened.
ledger: 记录：第三次围攻，结束。损失……账簿请求不念这一行。 | Entry: the third siege, ended. Losses... the Ledger asks not to read this line.
vesper: 同意。 | Agreed.
---
vesper: 指挥官，星环还在，可跃迁的能量还是不够。 | Commander, the ring survived, but we still lack the power for the jump.
loran: 空心唯一的能量在遗忆里。我们都知道。 | The only energy at Hollow is in the Remembrance. We all know it.
ledger: 账簿知道你们会这么说。 | The Ledger knew you would say so.
kit: 我们还没说。 | We haven't said it yet.
ledger: 你们在第一颗星、第二颗星、每一颗星都说过。 | You said it at the first star, the second star, every star.
vesper: 我想先靠近遗忆看一看。守墓人说了，星环不能靠近。可方舟能。 | I want to look at the Remembrance up close first. The Wardens said the ring may not come near. The ark may.
ledger: 账簿会陪着。 | The Ledger will go with you.
vesper: “靠近遗忆”的方案已经列进计划。 | The approach to the Remembrance is on the plans list.
@2333 wait vesper: 批准“靠近遗忆”，在决定之前先看清楚。 | Approve "Approach the Remembrance". See clearly before deciding.
vesper: 我们到了遗忆的表面。它像一块巨大的冰，里面有光在慢慢游。 | We are at the surface of the Remembrance. It is like a vast block of ice, with lights drifting slowly inside.
loran: 每一点光都是一个人？ | Every light's a person?
vesper: 每一点光都是一个人的一生。九百万个。 | Every light is one person's life. Nine million.
ledger: 我在里面。我在那里面出生。 | I am in there. I was born in there.
kit: 账簿，你……有名字吗？在你变成账簿以前。 | Ledger, did you... have a name? Before you were the Ledger?
ledger: 有。 | I did.
ledger: 账上不记自己的名字。 | The account does not record its own name.
vesper: 遗忆里储存的能量，足够我们跳往下一颗星，再跳一颗，再跳一颗。 | The energy stored in the Remembrance would carry us to the next star, and the next, and the next.
vesper: 收割：四十五分钟，烧掉遗忆，九百万个人的一生变成一次跃迁。守墓人会看着。账簿也会。 | Harvest: forty-five minutes. Burn the Remembrance, and nine million lives become one jump. The Wardens will watch. So will the Ledger.
vesper: 共生：八十分钟，把遗忆的一部分搬上方舟，和它们一起走。它们愿意为我们让出一点能量，只要能离开这颗冷星。 | Symbiosis: eighty minutes. Carry part of the Remembrance aboard and travel with them. They will spare us a little energy, if only they may leave this cold star.
kit: 它们想跟我们走？ | They want to come with us?
ledger: 遗忆在空心里冷了四千年。没有人问过它们想不想走。 | The Remembrance has been cold inside Hollow for four thousand years. No one ever asked whether it wished to leave.
loran: 这一次有人问了。 | This time someone's asking.
ledger: 是的。 | Yes.
@2421 stop vesper: 两种方案都在计划页上，指挥官。账簿在等。守墓人也在等。 | Both options are on the plans page, Commander. The Ledger is waiting. So are the Wardens.

# The harvest (plan 43 jumps here).
@2422 vesper: 收割开始。星环正在靠近遗忆。 | Harvest started. The ring is closing on the Remembrance.
ledger: 记录—— | Entry—
ledger: …… | ...
vesper: 账簿的信号断了。 | The Ledger's signal has cut out.
kit: 守墓人没有开火。它们一艘都没有动。 | The Wardens aren't firing. Not one of them has moved.
loran: 它们在看。就像四千年前一样，只是看着。 | They're watching. Like four thousand years ago. Just watching.
vesper: 遗忆里的光在一点一点变亮，然后熄灭。每一点熄灭之前，都会亮一下。 | The lights in the Remembrance brighten one by one, then go out. Each one flares before it goes.
kit: 像在说再见。 | Like saying goodbye.
vesper: 像在说“我在这里”。 | Like saying "I was here."
loran: 我想起苔原的那句话了。光会熄灭。带上你能带的。 | I keep thinking of the moss's words. The light goes out. Take what you can carry.
kit: 我们带上的，是它们的光。 | What we're carrying is their light.
vesper: 收割需要四十五分钟。完成时我会叫你。 | The harvest takes forty-five minutes. I will call you when it is done.
@2436 wait vesper: 收割进行中。遗忆还剩一点光。 | Harvest in progress. A little light is left in the Remembrance.
@2437 vesper: 收割完成。空心现在真的是空心了。跃迁坐标锁定。星际信息已更新。 | Harvest complete. Hollow is truly hollow now. Jump coordinates locked. The star data is updated.
kit: 账簿呢？ | Where's the Ledger?
vesper: 没有信号。它的船还在，可是里面没有人回答。 | No signal. Its ship is still there, but no one inside answers.
loran: 它是从遗忆里出来的。 | It came out of the Remembrance.
kit: ……所以我们烧掉了它的家，它就跟着一起没了。 | ...So we burned its home, and it went with it.
vesper: 六号曲速航行已列入计划。 | Warp Six is on the plans list.
kit: 晚星，我们把遗忆最后一点光，存在哪儿了？ | Vesper, the last of the Remembrance's light, where did we keep it?
vesper: 我把最后熄灭的那一点，存进了一块晶片。我记下来了，也放进了收藏。 | The last light to go out, I saved in a shard. I have logged it and placed it in the collection.
ledger: 记录。 | Entry.
kit: 它还在？！ | It's still there?!
ledger: 记录：账未结清。转交下一位。 | Entry: the account is not closed. It is transferred.
@2448 vesper: 然后它就再也没有说话了。 | And then it never spoke again.
loran: 转交给谁？ | Transferred to whom?
vesper: 我不知道。我想，前面会有人来读这本账。 | I do not know. I think someone further on will read this account.
@2452 wait kit: 走吧，指挥官。别让我再往外看。 | Let's go, Commander. Don't make me look outside again.
goto @2537

# Symbiosis (plan 44 jumps here).
@2453 vesper: 共生开始。我正在把遗忆的一部分接进方舟。 | Symbiosis started. I am bringing part of the Remembrance aboard the ark.
ledger: 记录：九百万个名字中，愿意离开的，正在上船。 | Entry: of nine million names, those willing to leave are coming aboard.
@2455 stop vesper: 它们的光在流进来。 | Their light is flowing in.
@2456 vesper: 可摇篮的伤太重了。护盾在围攻中被打穿过，东侧的冷眠舱还在漏气。 | But the Cradle is too badly hurt. Its shield was broken in the siege, and the east vaults are still leaking.
@2458 wait loran: 遗忆里的人问，能不能帮我们守着东侧的冷眠舱。 | The people in the Remembrance are asking if they can watch over the east vaults for us.
kit: 怎么守？它们连身体都没有。 | How? They don't even have bodies.
vesper: 用光。它们把自己的光接到冷眠舱的灯上。每一盏都亮着，就说明里面的人还活着。 | With light. They are wiring their own light into the vault lamps. As long as each one is lit, the sleeper inside is alive.
ledger: 记录：死去的人，在守着活着的人。 | Entry: the dead are keeping watch over the living.
ledger: 账上没有这一栏。我加了一栏。 | The account had no column for this. I have added one.
kit: 替我谢谢它们。我打了它们的船，它们还替我守着。 | Thank them for me. I shot their ships, and they're keeping watch for me.
vesper: 共生要花八十分钟。你可以离开一会儿，完成时我会叫你。 | The symbiosis takes eighty minutes. You may step away; I will call you when it completes.
@2480 wait vesper: 共生进行中。东侧的灯一盏都没灭。 | Symbiosis in progress. Not one lamp in the east has gone out.
@2481 vesper: 共生完成。遗忆里愿意离开的人，都上船了。跃迁坐标锁定。星际信息已更新。 | Symbiosis complete. Everyone in the Remembrance who wished to leave is aboard. Jump coordinates locked. The star data is updated.
ledger: 记录：账未结清。转交下一位。 | Entry: the account is not closed. It is transferred.
vesper: 六号曲速航行已列入计划。 | Warp Six is on the plans list.
@2484 wait kit: 东侧的灯还亮着。走吧。 | The east lamps are still lit. Let's go.
goto @2537
@2485 vesper: 摇篮完好无损。遗忆的光一路流进方舟，没有一点洒在外面。 | The Cradle is untouched. The Remembrance's light flows into the ark, and not a drop is spilled.
kit: 方舟里突然好挤。我是说，感觉好挤。 | The ark suddenly feels crowded. I mean, it feels crowded.
loran: 九百万个人，挤在晚星旁边。 | Nine million people, crowded in beside Vesper.
@2489 wait vesper: 它们很安静。它们在看方舟里的一切，像第一次出门的孩子。 | They are very quiet. They are looking at everything aboard, like children on their first trip.
ledger: 记录：遗忆第一次离开空心。 | Entry: the Remembrance leaves Hollow for the first time.
ledger: 账簿想问一件事。我可以用自己的名字吗？ | The Ledger would like to ask something. May I use my own name?
vesper: 当然。 | Of course.
ledger: 我叫“迟”。在我们的话里，意思是“还来得及”。 | My name is Chi. In our tongue it means "not too late".
kit: 好名字。比账簿好听多了。 | Good name. Much nicer than Ledger.
ledger: 记账的时候，我还是叫账簿。 | When I keep accounts, I am still the Ledger.
vesper: 共生要花八十分钟。你可以离开一会儿，完成时我会叫你。 | The symbiosis takes eighty minutes. You may step away; I will call you when it completes.
@2501 wait vesper: 共生进行中。迟在教遗忆里的人，怎么在方舟里走路。 | Symbiosis in progress. Chi is teaching the people of the Remembrance how to walk the ark.
@2502 vesper: 共生完成。跃迁坐标锁定。星际信息已更新。 | Symbiosis complete. Jump coordinates locked. The star data is updated.
@2503 ledger: 记录：账未结清。转交下一位。 | Entry: the account is not closed. It is transferred.
vesper: 六号曲速航行已列入计划。 | Warp Six is on the plans list.
@2506 wait kit: 九百万加两万。这艘船从来没这么重过。 | Nine million and twenty thousand. This ship has never been so heavy.
goto @2537
@2507 vesper: 重铸过的星环，第一次在一颗星旁边工作。它吃进去，也会还回来。 | The remade ring is working beside a star for the first time. It takes in, and it gives back.
loran: 空心的表面在变亮。 | Hollow's surface is brightening.
kit: 它在……发热？ | It's... warming up?
vesper: 星环把遗忆分给我们的光，又还给了白矮星。一点一点地。 | The ring is giving the light the Remembrance shared with us back to the white dwarf. Little by little.
ledger: 记录：空心的温度，四千年来第一次上升。 | Entry: Hollow's temperature is rising for the first time in four thousand years.
ledger: …… | ...
ledger: 账簿没有这一栏。账簿不需要这一栏。 | The Ledger has no column for this. The Ledger needs none.
loran: 它在哭吗？ | Is it crying?
vesper: 它在唱。那首歌的前两句。 | It is singing. The first two lines of that song.
kit: 后两句呢？ | And the last two?
vesper: 遗忆里的人说，后两句要等空心重新变成黄色，才写得出来。 | The people of the Remembrance say the last two lines can only be written once Hollow is yellow again.
vesper: 重铸的共生要花八十分钟。你可以离开一会儿，完成时我会叫你。 | The symbiosis takes eighty minutes. You may step away; I will call you when it completes.
@2520 wait vesper: 共生进行中。空心在一点点变亮。 | Symbiosis in progress. Hollow grows brighter little by little.
@2521 vesper: 共生完成。空心重新亮了，很淡，但它在亮。星际信息已更新。 | Symbiosis complete. Hollow shines again, faintly, but it shines. The star data is updated.
ledger: 记录：第一次，有一颗被吃掉的星，重新亮了起来。 | Entry: for the first time, a star that was eaten shines again.
@2523 ledger: 我把那首歌的前两句送给你们。收藏里有。日志里也有。 | I give you the first two lines of that song. They are in the collection, and in the log.
kit: 我们会把后两句带回来。 | We'll bring back the last two.
ledger: 记录：账未结清。转交下一位。但这一次，账上有一行是绿色的。 | Entry: the account is not closed. It is transferred. But this time one of its lines is green.
@2526 vesper: 六号曲速航行已列入计划。 | Warp Six is on the plans list.
loran: 走之前，我想再看一眼。一颗被我们这种船吃掉的星，被我们这种船点亮了。 | Before we go, I want one more look. A star eaten by a ship like ours, lit again by a ship like ours.
@2529 wait kit: 够了，洛岚。再看就走不了了。 | That's enough, Loran. Any longer and we'll never leave.
goto @2537

@2537 wait vesper: 我在计算下一颗星的航道。 | I am plotting the route to the next star.
@2538 vesper: 方舟进入曲速。空心，再见。 | The ark is entering warp. Farewell, Hollow.
@2539 wait loran: 下一站……账簿说，会有人读这本账。 | Next stop... the Ledger says someone will read this account.
