# Chapter 5 — Hinge. Two suns, the Tally's own house, and the second siege.

vesper: 曲速结束。这里是枢纽，一黄一红两颗恒星，互相绕着转。 | Warp complete. This is Hinge: two stars, one yellow, one red, circling each other.
@1351 loran: 两个太阳。影子也有两个，一浓一淡。 | Two suns. Two shadows too, one dark, one pale.
kit: 咦，它们没有跟上来。这回我输了。 | Huh. They didn't follow us. I lose the bet.
vesper: 柯缇，它们不需要跟上来。 | Kit, they did not need to follow.
vesper: 双星的引力平衡点上停着一艘船。比方舟大一百倍。 | At the balance point between the two stars there is a ship. A hundred times the size of the ark.
ledger: 记录：它们自己来了。 | Entry: they came of their own accord.
ledger: 欢迎来到账房。 | Welcome to the Counting House.
kit: ……我们跳进了它们的家。 | ...We jumped into their house.
loran: 航道是余烬的星图给的。它说这里是最近的一站。 | The route came from Ash's charts. It said this was the nearest stop.
vesper: 余烬的记录里没有账房。四千年前，这里还是空的。 | Ash's records have no Counting House. Four thousand years ago, this place was empty.
loran: 那就是它们后来造的。专门等我们这种船。 | So they built it after. Just to wait for ships like ours.
@1362 vesper: 摇篮要先找个地方放下。第二行星的背面，在两颗恒星的阴影里。 | The Cradle needs somewhere to set down. The far side of the second planet, in the shadow of both stars.
kit: 账房会先打过来吗？ | Will the Counting House hit us first?
vesper: 还没有。它在等。它在我们的航道上放了一只追踪标，正在向全舰队报我们的位置。 | Not yet. It is waiting. It has put a tracking marker in our path, and it is reporting our position to the whole fleet.
loran: 那先把追踪标打掉。核爆弹的图纸还在。 | Then we knock the marker out first. The nuclear charge plans are still here.
kit: 核爆弹？我喜欢你们在我睡着的时候干的事。 | Nuclear charges? I like what you lot got up to while I was asleep.
loran: 连续打中三次，追踪标就废了。造满三枚受控核爆弹，我还能把它们并成一枚聚合核爆弹：按一次，齐射一轮。 | Three hits in a row and the marker's done. Build three controlled charges and I can wire them into a combined charge: one press, one volley.
@1369 vesper: 追踪标已标记。造好核爆弹，点它就能发射。 | Marker targeted. Build a charge and tap it to fire.
@1370 kit: 我来瞄。你来按。 | I aim. You press.
@1371 wait kit: 发射！ | Fire!
@1372 wait vesper: 第一发命中！再来两发，要连着中。 | First hit! Two more, back to back.
@1373 vesper: 三连中！追踪标碎了。舰队暂时看不见我们。 | Three straight! The marker is scrap. The fleet cannot see us for now.
kit: “暂时”。 | "For now."
loran: 她又说这个词了。 | She's saying that word again.
vesper: 摇篮正在阴影里降落。 | The Cradle is coming down in the shadow.
kit: 趁它们还瞎着，把炮摆上。线圈炮先来。 | While they're blind, get the guns out. Coil guns first.
vesper: 战争星环的部件都在建造页上。上一颗星的炮塔没能跟过来，只剩图纸。 | The war ring's parts are all on the building page. Last star's turrets did not make the jump; only the plans came with us.
kit: 又从零开始。 | Zero again.
loran: 方舟反应堆和轨道节点倒是跟着我们，一台没少。 | The ark reactors and orbit nodes came with us, though. Not one missing.
kit: 发电的总是活得最久。 | The ones that make power always live longest.
vesper: 摇篮着陆。第一门炮一就位，我就升起护盾。 | The Cradle is down. As soon as the first gun is in place, I raise the shield.
@1384 wait kit: 给我一门线圈炮。一门就够开张。 | Give me one coil gun. One's enough to open for business.
kit: 就位。这一门叫“九号”。 | In place. This one's called Nine.
@1386 vesper: 护盾满载：十五万五千单位。它们看见我们了——一艘中型舰，三个战机编队，还有源源不断的增援。 | Shield at full: one hundred and fifty-five thousand. They have seen us: one medium ship, three fighter squadrons, and reinforcements without end.
ledger: 记录：追踪标一枚，被毁。账房很少丢东西。 | Entry: tracking markers, one, destroyed. The Counting House rarely loses things.
ledger: 我们提个条件。交出星环，沉睡的身体可以离开。 | We offer terms. Surrender the ring, and the sleeping bodies may go.
kit: 没有星环，我们哪儿都去不了。 | Without the ring we can't go anywhere.
ledger: 是的。 | Correct.
loran: 它要我们留在这里，永远。 | It wants us to stay here. For good.
vesper: 指挥官，它在等回答。 | Commander, it is waiting for an answer.
@1394 choose
- 绝不。 | Never. -> @1398
- 交出星环以后呢？ | And after we give up the ring? -> @1402
- 我需要时间考虑。 | I need time to think. -> @1407

@1398 ledger: 记录：拒绝。上一艘船也这么说。 | Entry: refused. The last ship said the same.
kit: 那上一艘船怎么样了？ | And what happened to the last ship?
ledger: 它逃走了。然后它吃掉了更多的恒星。 | It fled. And then it ate more stars.
goto @1408
@1402 ledger: 之后，星环会被拆开，放回恒星旁边。你们的人可以在这里活着，死去，像其他人一样。 | After, the ring is taken apart and returned to the star. Your people may live here and die here, like everyone else.
vesper: 像其他人一样……它是认真的。 | Like everyone else... it means it.
kit: 认真不等于答应。 | Meaning it doesn't mean we agree.
goto @1408
@1407 ledger: 记录：考虑中。我们会在你们考虑的时候开火。 | Entry: considering. We will fire while you consider.
@1408 vesper: 它们开始进攻了。 | They are attacking.
kit: 九号，开火。佩尔，开火。……佩尔还没造呢。 | Nine, fire. Pell, fire. ...Pell isn't built yet.
loran: 那就造佩尔。 | Then build Pell.
vesper: 这一次它们的战机更快，撞击更狠。护盾掉得比在港湾时快一倍。 | Their fighters are faster this time and hit harder. The shield is falling twice as fast as at Haven.
kit: 它们在家门口打仗。谁都会打得更狠。 | They're fighting on their own doorstep. Anyone fights harder there.
ledger: 记录：她说对了。 | Entry: she is right.
kit: ……谢谢？ | ...Thanks?
loran: 指挥官，我看了一下双星的轨道：它们每隔几分钟就会交错一次，两道光叠在一起。 | Commander, I've looked at the binary orbit: every few minutes the two stars cross and their light stacks.
loran: 如果我们在交错的时候聚光，能量会翻一番。 | If we focus at the crossing, our power doubles.
vesper: 我可以设计一块双星透镜。 | I can design a binary lens.
kit: 能不能先设计点能打的东西？ | Could you design something that shoots first?
vesper: 能量就是子弹，柯缇。 | Power is ammunition, Kit.
kit: ……好吧，这话我爱听。 | ...All right, I'll take that.
vesper: 第二波：两艘中型舰，四个编队。 | Second wave: two medium ships, four squadrons.
@1425 kit: 佩尔造好了。佩尔，打那艘大的。 | Pell's built. Pell, hit the big one.
vesper: 双星透镜的方案已经列入计划。 | The binary lens is on the plans list.
loran: 透镜要对准两颗恒星的交点。差一度都不行。 | The lens has to sit on the crossing point of both stars. One degree off and it's useless.
kit: 这就是工程师和炮手的区别。你们差一度不行，我们差一度就打别人。 | That's the difference between engineers and gunners. You miss by a degree and it's useless. We miss by a degree and hit someone else.
vesper: 账房本身还没有动过。它只是在看。 | The Counting House itself has not moved. It only watches.
ledger: 记录：它们在造透镜。星环船总是先造发电的东西。 | Entry: they are building a lens. Ring ships always build the power first.
loran: 因为我们就是这样活下来的。 | Because that's how we stay alive.
ledger: 我们也是。 | So do we.
@1436 wait vesper: 批准“双星透镜”，让两颗太阳一起为我们干活。 | Approve "Binary Lens" and let both suns work for us.
vesper: 透镜对准了。交错来的时候，整个方舟都亮了一下。 | The lens is aligned. When the crossing came, the whole ark lit up.
@1438 wait loran: 下一步是诱饵星环。用废料拼几个假的星环，把它们的火力引开。 | Next, decoy rings. We knock together fake rings out of scrap and draw their fire.
kit: 用假星环骗它们？它们恨的就是星环。 | Fool them with fake rings? Rings are the one thing they hate.
loran: 所以才管用。 | That's why it'll work.
vesper: 诱饵星环已列入计划。 | The decoy rings are on the plans list.
vesper: 诱饵起作用了。一半的战机扑向了空壳。 | The decoys work. Half the fighters are diving at empty shells.
ledger: 记录：它们用假的星环骗我们。 | Entry: they fooled us with false rings.
ledger: 聪明。也有点残忍。 | Clever. A little cruel, too.
kit: 残忍？你们在打一群睡觉的人！ | Cruel? You're shooting at a lot of sleeping people!
@1447 ledger: 上一艘船，也在打一群睡觉的人。 | The last ship shot at sleeping people too.
vesper: 什么意思？ | What do you mean?
ledger: 账房里有四万个沉睡的身体。我们的人。在两次狩猎之间，我们也睡。 | There are forty thousand sleeping bodies in the Counting House. Ours. Between hunts, we sleep too.
loran: ……它们和我们一样。 | ...They're like us.
ledger: 我们曾经有一颗恒星。后来来了一艘带星环的船。 | We had a star once. Then a ship with a ring came.
kit: 别跟我讲故事。我在打仗。 | Don't tell me stories. I'm in a war.
ledger: 你们会听的。你们总会听的。 | You will listen. You always listen.
@1455 choose
- 告诉我们发生了什么。 | Tell us what happened. -> @1459
- 柯缇说得对，先打仗。 | Kit's right. The war first. -> @1466
- 晚星，它说的是真的吗？ | Vesper, is it telling the truth? -> @1469

@1459 ledger: 那颗恒星叫“空心”。它曾经是一颗黄星，和枢纽的那颗一样。 | That star is called Hollow. It was a yellow star once, like the one at Hinge.
ledger: 星环船收割了它。我们活下来的，只有那些当时在外面航行的人。 | The ring ship harvested it. The only ones of us who lived were those out sailing at the time.
ledger: 我们回到家，家已经是一块冷石头。 | We came home to a cold stone.
vesper: ……对不起。 | ...I am sorry.
ledger: 账上没有“对不起”这一栏。但我们记下了。 | The account has no column for sorry. But we have noted it.
goto @1470
@1466 kit: 谢谢，指挥官。听故事的时候是最容易中弹的。 | Thanks, Commander. Story time is when you get shot.
ledger: 记录：不听。也会被记下来。 | Entry: did not listen. That, too, is noted.
goto @1470
@1469 vesper: 我对照了余烬的记录。是真的。它们说的那颗恒星，就在下一站。 | I have checked it against Ash's records. It is true. The star they speak of is our next stop.
@1470 loran: 雷达！大批战舰在账房前面集结。 | Radar! A mass of warships forming up in front of the Counting House.
vesper: 七艘中型舰，六个编队。它们要一次压上来。 | Seven medium ships, six squadrons. They mean to come all at once.
@1473 wait kit: 棱堡、炮台、全部开火！给我撑十分钟！ | Bastions, turrets, everything, fire! Hold me ten minutes!
vesper: 十分钟到了。我们还在。日志已更新。 | Ten minutes. We are still here. The log is updated.
@1475 vesper: 星际信息已更新：账房是清算舰队最大的中转站，里面睡着四万人。 | Star data updated: the Counting House is the Tally's largest waystation, with forty thousand asleep inside.
kit: 四万。跟我们两万加起来，正好六万个做梦的人在互相射击。 | Forty thousand. Plus our twenty. Sixty thousand dreamers shooting at each other.
@1477 vesper*: 我从破译的账目里整理了一份清算舰队的名册。 | From the decoded books I have put together the Tally's roll.
text: 清算舰队由十一个文明的遗民组成。每一个都来自一颗被星环船收割过的恒星：空心、白桥、七弦、深井……名册最后一栏是“欠账的船”，只有两行：一行是余烬的方舟，状态“逃离”；另一行是我们，状态“待定”。名册上没有“敌人”这个词。它们管我们叫“债务人”。 | The Tally is made of the survivors of eleven civilisations. Each comes from a star a ring ship harvested: Hollow, Whitebridge, Sevenstring, Deepwell... The last column of the roll is "ships in debt", with two lines: Ash's ark, status "fled", and us, status "pending". The roll never uses the word "enemy". It calls us "debtors".
loran: 待定。我们还有机会把这一栏改掉。 | Pending. We still have a chance to change that line.
kit: 要改，先活着。 | To change it, first stay alive.
vesper: 有一个频率在账房里反复出现，像是某种公开频道。如果我们接进去，它们的每一艘船都能听见我们。 | One frequency keeps coming up inside the Counting House, like an open channel. If we join it, every one of their ships will hear us.
kit: 你想跟四万个人喊话？ | You want to shout at forty thousand people?
vesper: 我想让它们知道，账上写着的不只是星环。 | I want them to know the account holds more than a ring.
vesper: 公开频道已列入计划。 | The open channel is on the plans list.
ledger: 记录：它们想和所有人说话。 | Entry: they want to speak to everyone.
ledger: 账簿只是一个声音。你们会听到其他的声音。 | The Ledger is only one voice. You will hear others.
@1488 wait vesper: 批准“公开频道”，我们说，它们听。 | Approve "Open Channel". We speak; they listen.
vesper: 频道接通。……有人在回答。不是账簿，是别的声音。很多很多声音。 | Channel open. ...Someone is answering. Not the Ledger. Other voices. Many, many voices.
@1490 kit: 也有大家伙在回答。两艘大型战舰，朝我们来了！ | Big ships are answering too. Two large warships, heading for us!
vesper: 有的声音在骂我们，有的在问我们从哪里来，有一个小孩在问我们的星环是什么颜色。 | Some voices curse us, some ask where we come from, and one child is asking what colour our ring is.
loran: 告诉她，蓝色。在港湾的时候是蓝色。 | Tell her blue. It was blue at Haven.
kit: 棱堡不够！大型舰的装甲要四座棱堡一起打！ | Not enough bastions! Large armour takes four bastions firing together!
vesper: 建造页上的棱堡，至少要四座。 | Build at least four bastions from the building page.
@1501 wait kit: 四座棱堡，同时开火！ | Four bastions, all at once!
vesper: 又来了两艘大型舰。现在是四艘。 | Two more large ships. Four now.
kit: 没关系。四座棱堡，四艘大船，一人一个。 | That's fine. Four bastions, four big ships, one each.
loran: 你这是什么算术？ | What kind of maths is that?
kit: 炮手算术。 | Gunner's maths.
ledger: 记录：它们的小孩问星环的颜色。它们的大人说蓝色。 | Entry: their child asked the colour of the ring. Their grown-ups said blue.
ledger: 账房里有人在哭。账簿不明白为什么。 | Someone in the Counting House is crying. The Ledger does not understand why.
vesper: 因为我们也有名字，也有颜色。 | Because we have names, and colours, too.
vesper: 警报。账房……在动。 | Alert. The Counting House... is moving.
loran: 那么大的东西也能动？ | Something that big can move?
vesper: 它在派出一艘超大型战舰。账房叫它“审计者”。 | It is sending out a super-large warship. The Counting House calls it the Auditor.
kit: 审计者。连船名都这么讨人厌。 | The Auditor. Even the ship names are obnoxious.
ledger: 记录：审计者出动。审计者只为欠账最多的船出动。 | Entry: the Auditor is launched. The Auditor is launched only for the ships most in debt.
loran: 我们到底欠了多少？ | How much do we owe, exactly?
ledger: 你们欠的，和上一艘船一样多。账是跟着星环走的。 | As much as the last ship. The debt travels with the ring.
kit: 那就让它来收。 | Then let it come and collect.
vesper: 审计者会放出自己的战机，每五秒一架。它身后还有五艘中型舰、三个编队。大型舰暂时退后了。 | The Auditor launches its own fighters, one every five seconds. Behind it come five medium ships and three squadrons. The large ships have fallen back for now.
kit: 大家伙一来，小的就让路。跟我们的炮塔一样懂规矩。 | The big one arrives and the small ones make way. Same manners as our turrets.
@1524 vesper: 审计者进入战场！ | The Auditor is on the field!
kit: 我的天。它遮住了一个太阳。 | Good grief. It's blotting out one of the suns.
loran: 壁垒。只有星环壁垒挡得住那种炮。 | Ramparts. Only ring ramparts can take that kind of gun.
@1527 kit: 先立一段壁垒，别让它一炮打穿摇篮。 | Stand up a rampart before it punches through the Cradle in one shot.
@1528 wait vesper: 建造页上有星环壁垒。先立起一段。 | The ring ramparts are on the building page. Stand up one section.
kit: 壁垒立起来了。它的第一炮全打在墙上。日志已更新。 | The rampart's up. Its first shot went all into the wall. The log is updated.
@1530 vesper: 两艘大型舰回来了，跟在审计者身后。 | Two large ships are back, following the Auditor.
kit: 九号被击毁。佩尔被击毁。 | Nine down. Pell down.
kit: 再造。九号第二。佩尔第二。 | Build them again. Nine the second. Pell the second.
loran: 柯缇，你的名字快不够用了。 | Kit, you're running out of names.
kit: 我认识的死人可多了，洛岚。 | I knew a lot of dead people, Loran.
ledger: 记录：她给每一门炮起了死人的名字。 | Entry: she names every gun after the dead.
ledger: 我们也给船起死人的名字。审计者，原来叫“我的母亲”。 | We name our ships after the dead too. The Auditor used to be called "My Mother".
kit: ……闭嘴。我在打仗。 | ...Shut up. I'm fighting.
vesper: 壁垒得合拢才能挡住审计者的主炮。建造页上写着要几段。 | The ramparts must close to stop the Auditor's main gun. The building page says how many sections.
loran: 我去焊接缝。你们负责别让我被打死。 | I'll weld the seams. Your job is to keep me from getting shot.
kit: 尽量。 | I'll try.
---
vesper: 审计者的主炮正在蓄能。目标：摇篮。 | The Auditor's main gun is charging. Target: the Cradle.
kit: 所有炮口，转向审计者。 | All barrels, on the Auditor.
vesper: 它的护盾吸收了一半。 | Its shield soaked up half.
kit: 另一半呢？ | And the other half?
vesper: 另一半打中了。它的一侧在燃烧。 | The other half hit. One side of it is burning.
ledger: 记录：审计者受损。 | Entry: the Auditor is damaged.
ledger: 我们的母亲，在燃烧。 | Our mother is burning.
kit: 那就别把你们的母亲开到我的炮口前面！ | Then don't fly your mother in front of my guns!
---
vesper: 壁垒的缺口越来越少了。 | The gaps in the rampart are closing.
loran: 再来几段，我就能把它们焊成一整圈。 | A few more sections and I can weld them into one circle.
@1586 wait kit: 快！它又在蓄能了！ | Hurry! It's charging again!
@1587 vesper: 壁垒合拢！但是它们全部压上来了：四艘大型舰，七艘中型舰，六个编队，还有审计者。 | The ramparts are closed! But they are throwing everything at us: four large ships, seven medium, six squadrons, and the Auditor.
kit: 好。终于认真了。 | Good. Finally taking us seriously.
loran: 它在打壁垒的同一个点。一下，一下，又一下。 | It's hitting the same spot on the rampart. Again, and again, and again.
vesper: 那一段壁垒后面，是姨妈第二。 | Behind that section of rampart is Auntie the second.
kit: 姨妈第二，挺住。 | Auntie the second, hold on.
vesper: 姨妈第二被击毁了。 | Auntie the second is destroyed.
kit: …… | ...
loran: 柯缇？ | Kit?
kit: 没事。她本来就是第二个。 | I'm fine. She was already the second one.
kit: 第一个姨妈是真人。她教我打弹弓。她说，打鸟的时候要先想想，它有没有在喂小鸟。 | The first Auntie was a real person. She taught me the slingshot. She said before you hit a bird, think about whether it's feeding chicks.
kit: 我从来不想。一次也没有。 | I never thought. Not once.
vesper: 你现在在想。 | You are thinking now.
kit: 是。真烦人。 | Yes. It's a nuisance.
ledger: 记录：姨妈第二，毁于审计者。 | Entry: Auntie the second, destroyed by the Auditor.
ledger: 我们把它记在审计者的那一页上。 | We have written it on the Auditor's page.
kit: 你们也给自己记账？ | You keep accounts on yourselves too?
ledger: 账簿记下一切。包括我们的。 | The Ledger records everything. Including ours.
vesper: 湮灭核心还在建造页上。一整组点火，审计者也扛不住。 | The annihilation cores are still on the building page. A full set ignited, and even the Auditor cannot take it.
loran: 可一旦点火，账房前面的船，一艘都留不下。 | But once they fire, not one ship in front of the Counting House survives.
kit: 它们先开的火。 | They fired first.
loran: 你在港湾也这么说。 | You said that at Haven too.
kit: 在港湾的时候，我还没听过它们母亲的名字。 | At Haven I hadn't heard the name of their mother.
@1637 choose
- 先造核心，点不点火以后再说。 | Build the cores. Whether to fire, we decide later. -> @1641
- 必须保护摇篮。 | We have to protect the Cradle. -> @1642
- 问账簿，能不能停火。 | Ask the Ledger for a ceasefire. -> @1643

@1641 vesper: 好。有选择的时候，选择就值钱。 | Good. While we have a choice, the choice is worth something.
goto @1644
@1642 kit: 对。摇篮里是两万个人。这是算术，不是狠心。 | Right. There are twenty thousand in the Cradle. That's arithmetic, not cruelty.
goto @1644
@1643 ledger: 记录：它们请求停火。请求已转交账房。账房在睡觉。 | Entry: they request a ceasefire. Request passed to the Counting House. The Counting House is asleep.
@1644 vesper: 核心需要成组建造。我会在约束场闭合时告诉你。 | The cores must be built as a set. I will tell you when the containment field closes.
loran: 我算了一下：审计者的护盾每打一次，它的母舰就得从账房里调一次能量。 | I've run the numbers: every time the Auditor's shield takes a hit, it draws power from the Counting House.
vesper: 账房里睡着四万人。它们的冷眠舱和我们的一样，靠同一股电活着。 | Forty thousand sleep in the Counting House. Their vaults, like ours, live on the same current.
kit: 你是说，我们打审计者，就是在打它们睡觉的人？ | You mean when we hit the Auditor, we're hitting their sleepers?
vesper: 一点点。每一炮都一点点。 | A little. A little with every shot.
ledger: 记录：它们发现了。 | Entry: they have found out.
ledger: 上一艘船也发现了。它说：那就打快一点。 | The last ship found out too. It said: then hit faster.
@1656 vesper*: 我把余烬记录里关于账房的那一段找出来了。 | I have found the part of Ash's records that mentions this place.
text: 航行记录，第四千零八十九年：双星系统，无名。一支舰队在此集结，拦截我们。舰队的能源来自一艘巨大的母舰，母舰中有数万个冷眠体。指挥官下令集中火力攻击母舰的能源管线。"这样最快。"战斗持续了九分钟。我们没有清点母舰里的损失。账簿一定清点了。 | Ship's record, year 4089: a binary system, unnamed. A fleet gathers here to stop us. Its power comes from a huge mother ship holding tens of thousands of sleepers. The commander orders all fire on the mother ship's power lines. "It is fastest." The battle lasts nine minutes. We did not count the losses inside the mother ship. The Ledger surely did.
loran: 上一次，账房还不存在。它们是在那以后才造了这个。 | Last time there was no Counting House. They built this one afterwards.
kit: 造一个更大的，装更多的人，再让下一艘星环船来打？ | Build a bigger one, fill it with more people, and wait for the next ring ship to shoot it?
vesper: 也许它们想让下一艘船，在开火之前先看清楚里面是什么。 | Perhaps they want the next ship to see clearly what is inside before it fires.
kit: ……这是最狠的招数。 | ...That's the nastiest move of all.
ledger: 记录：它们看清楚了。 | Entry: they see clearly now.
vesper: 审计者的战机群正在绕开壁垒，朝摇篮北侧去。 | The Auditor's fighter swarm is going around the rampart, toward the Cradle's north side.
kit: 线圈炮，北侧！炮台，北侧！ | Coil guns, north side! Turrets, north side!
vesper: 护盾还剩一半。 | Half the shield is left.
loran: 一半，比港湾的时候多。 | Half. More than at Haven.
kit: 港湾的时候我们没遇到它的母亲。 | At Haven we didn't meet its mother.
---
ledger: 记录：战斗第三十分钟。 | Entry: the battle's thirtieth minute.
ledger: 上一艘船九分钟就打完了。你们为什么这么慢？ | The last ship finished in nine minutes. Why are you so slow?
kit: 因为我们没打你们的冷眠舱，蠢货。 | Because we haven't been shooting your vaults, you idiot.
ledger: …… | ...
ledger: 记录：它们没有打冷眠舱。 | Entry: they have not fired on the vaults.
ledger: 账簿需要重新核对。 | The Ledger must check its figures again.
vesper: 指挥官，它在犹豫。四千年来第一次。 | Commander, it is hesitating. For the first time in four thousand years.
loran: 这个时候，它最容易听进去一句话。 | Right now is when it'll listen best.
kit: 那就说点什么。在它回过神来之前。 | Then say something. Before it comes to its senses.
---
vesper: 指挥官，我想到了一个办法。不知道能不能行。 | Commander, I have thought of something. I do not know whether it will work.
vesper: 星环的设计从第一艘方舟开始就没变过：它从恒星旁边抽取能量，只进，不出。 | The ring's design has not changed since the first ark: it draws energy from beside a star, in only, never out.
vesper: 如果我改写它，让它在跃迁之后把多余的光还回去——星环就不再是一张嘴了。 | If I rewrite it so it gives back the spare light after each jump, the ring stops being a mouth.
loran: 这得拆掉半个星环重写。要很久，很久。 | That means tearing down half the ring and rewriting it. It'd take a long, long time.
kit: 清算舰队会让我们慢慢改吗？ | Would the Tally let us take our time?
vesper: 那要看账簿想要什么。 | That depends on what the Ledger wants.
@1738 choose
- 问账簿：你们到底想要什么？ | Ask the Ledger: what do you actually want? -> @1742
- 我们打到底。 | We fight to the end. -> @1745
- 晚星，还有别的办法吗？ | Vesper, is there another way? -> @1746

@1742 ledger: ……从来没有船问过这个问题。 | ...No ship has ever asked that.
ledger: 我们想要的是：星环不再吃掉恒星。就这么多。 | What we want: that rings stop eating stars. That is all.
vesper: 那我们想要的，可能是同一件事。 | Then perhaps we want the same thing.
goto @1747
@1745 kit: 这才像话。打到它们不想打为止。 | Now you're talking. Until they're sick of it.
goto @1747
@1746 vesper: 还有湮灭核心，和一个我还没写完的念头。先活下来，我会接着写。 | There are the annihilation cores, and an idea I have not finished. Stay alive first, and I will keep writing.
@1747 kit: 核心快齐了吗？审计者还在蓄能！ | Are the cores nearly done? The Auditor's charging again!
vesper: 约束场还差几座核心。 | The containment field is a few cores short.
loran: 我把剩下的能量都调给核心了。照明也关了。 | I've sent every bit of spare power to the cores. Switched off the lights, too.
kit: 黑着打仗。挺好，看不见它们的母亲。 | Fighting in the dark. Good. Can't see their mother.
@1752 wait vesper: 湮灭核心建够数量，约束场才会闭合。 | The containment field closes only once enough cores stand.
@1753 wait vesper: 约束场闭合。齐射方案在计划页上：一次齐射，所有在天上的东西。 | Containment closed. The volley is on the plans page: one volley, everything in the sky.
@1754 vesper: 天空清空了。审计者拖着火焰退回了账房。围攻结束。 | The sky is clear. The Auditor has limped back to the Counting House, trailing fire. The siege is over.
kit: ……结束了。 | ...It's over.
ledger: 记录：清算再次延期。 | Entry: reckoning deferred again.
ledger: 审计者的船员活下来了。你们的齐射，避开了账房。 | The Auditor's crew survived. Your volley missed the Counting House.
loran: 晚星？ | Vesper?
vesper: 我调了一下瞄准。差了一度。 | I adjusted the aim. One degree off.
kit: 工程师的一度。 | An engineer's degree.
vesper: 炮手的一度。 | A gunner's degree.
---
vesper: 战斗耗光了储备。跃迁还是需要一大笔能量。 | The battle has used up our reserves. The jump still needs a great deal of power.
loran: 账房的能源管线全部暴露在外。四万个冷眠舱，一大笔能量。 | The Counting House's power lines are all exposed. Forty thousand vaults, a great deal of power.
kit: 洛岚。 | Loran.
loran: 我只是在说事实。总得有人说。 | I'm only stating facts. Somebody has to.
vesper: 我想先测绘账房。在决定之前，我想知道里面到底有什么。 | I want to survey the Counting House first. Before deciding, I want to know what is inside.
@1774 wait vesper: 批准“账房测绘”，我们先看清楚。 | Approve "Counting House Survey". Let us see clearly first.
@1775 vesper: 测绘完成。四万零一百一十二个冷眠舱。全部在睡觉。 | Survey complete. Forty thousand one hundred and twelve vaults. All asleep.
loran: 还有一件事：姨妈第二的残骸漂到了账房旁边。铭牌还在。 | One more thing: Auntie the second's wreck drifted over by the Counting House. The nameplate's still on it.
kit: ……能捞回来吗？ | ...Can we get it back?
@1779 vesper: 我把回收铭牌列进了计划。 | I have put the nameplate's recovery on the plans list.
@1780 stop vesper: 收割：抽干账房的能源管线，八十分钟，四万人不会再醒。共生：把星环接进账房，和它们共用一个能源，三个多小时。两种方案都在计划页上，指挥官。 | Harvest: drain the Counting House's power lines, eighty minutes, and forty thousand never wake. Symbiosis: join the ring to the Counting House and share one power supply with them, over three hours. Both are on the plans page, Commander.

# The harvest (plan 36 jumps here).
@1781 vesper: 收割开始。星环正在抽取账房的能源。 | Harvest started. The ring is drawing the Counting House's power.
ledger: 记录。 | Entry.
ledger: …… | ...
ledger: 记录：借方。四万零一百一十二。 | Entry: debit. Forty thousand one hundred and twelve.
kit: 我不想听它念数字。 | I don't want to hear it read out numbers.
ledger: 那你们就不该让它们变成数字。 | Then you should not have made them numbers.
loran: 冷眠舱的灯……一排一排地在灭。 | The vault lights... they're going out, row by row.
vesper: 和我们在港湾看到的海一样，从中间开始。 | Like the sea we saw at Haven. From the middle out.
kit: 指挥官，我会执行命令。我只是想让你知道，我在想。 | Commander, I'll follow orders. I just want you to know I'm thinking.
vesper: 收割需要八十分钟。完成时我会叫你。 | The harvest takes eighty minutes. I will call you when it is done.
@1795 wait vesper: 收割进行中。账房的灯几乎全灭了。 | Harvest in progress. Almost every light in the Counting House is out.
@1796 vesper: 收割完成。能量充足。跃迁坐标锁定：空心。它们的家。 | Harvest complete. Power is plentiful. Jump locked on Hollow. Their home.
ledger: 记录：债务人状态，从“待定”改为“逃离”。 | Entry: debtor status changed from "pending" to "fled".
kit: 我们没逃。 | We didn't flee.
ledger: 在账上，这是一个意思。 | In the account, it means the same thing.
loran: 五号曲速航行已列入计划。 | Warp Five is on the plans list.
ledger: 你们会在空心见到剩下的我们。所有剩下的。 | You will meet the rest of us at Hollow. All that is left.
@1803 wait kit: 走吧。别让我回头看。 | Let's go. Don't let me look back.
goto @1917

# Symbiosis (plans 37 and 38 jump here).
@1804 vesper: 共生开始。我正在把星环接进账房的能源网。 | Symbiosis started. I am joining the ring to the Counting House's power grid.
ledger: 记录：一枚星环，正在给账房供电。账上没有这一栏。我们加了一栏。 | Entry: one star ring, supplying the Counting House. The account had no column for this. We have added one.
@1806 stop vesper: 两张电网正在对齐。 | The two grids are aligning.
@1807 vesper: 但摇篮受了重伤。护盾在围攻中被打穿了。星际信息已更新。 | But the Cradle is badly hurt. Its shield was broken during the siege. The star data is updated.
kit: 第三排和第十一排。我又没守住。 | Rows three and eleven. I didn't hold again.
@1810 wait loran: 六百二十个人。 | Six hundred and twenty people.
ledger: 记录：它们的损失，六百二十。它们仍然在给账房供电。 | Entry: their losses, six hundred and twenty. They are still supplying the Counting House.
ledger: 账簿不明白。 | The Ledger does not understand.
kit: 我也不明白。但我不想让你们也丢六百二十个。 | Neither do I. But I don't want you losing six hundred and twenty too.
vesper: 账房里有人醒了。一个医生。她问我们需不需要帮忙。 | Someone in the Counting House has woken. A doctor. She asks whether we need help.
loran: 需要。谢谢。 | We do. Thank you.
vesper: 共生要花很久。你可以离开一会儿，完成时我会叫你。 | The symbiosis will take a long while. You may step away; I will call you when it completes.
@1829 wait vesper: 共生进行中。账房的医生在摇篮里忙了一整夜。 | Symbiosis in progress. The Counting House's doctor has been working in the Cradle all night.
@1830 vesper: 共生完成。账房把多余的能量交给了星环。跃迁坐标锁定：空心。 | Symbiosis complete. The Counting House has given the ring its spare power. Jump locked on Hollow.
ledger: 记录：债务人状态，“待定”。仍然待定。 | Entry: debtor status: "pending". Still pending.
loran: 五号曲速航行已列入计划。 | Warp Five is on the plans list.
@1833 wait kit: 那个医生说，她以后想看看蓝色的星环。 | The doctor said she'd like to see a blue ring one day.
goto @1917
@1834 vesper: 摇篮完好无损。星环和账房共用一张电网，两边的冷眠舱一起亮着。 | The Cradle is untouched. The ring and the Counting House share one grid, and both sides' vaults are lit together.
kit: 六万个做梦的人，今晚谁都不用被射击。 | Sixty thousand dreamers, and tonight nobody gets shot.
@1837 wait ledger: 记录：账房在我们四千年的记录里，第一次收到了一枚星环的电。 | Entry: for the first time in four thousand years of records, the Counting House is receiving power from a ring.
vesper: 那个在频道里问颜色的小孩醒了。她想看看我们的星环。 | The child who asked about the colour on the channel has woken. She wants to see our ring.
loran: 带她去看。今天是黄色加红色，两个太阳嘛。 | Take her to see it. Today it's yellow and red, two suns and all.
kit: 她问我为什么给炮起名字。我说，因为名字能让人记住。 | She asked why I name the guns. I told her names make you remember.
vesper: 共生要花很久。你可以离开一会儿，完成时我会叫你。 | The symbiosis will take a long while. You may step away; I will call you when it completes.
@1851 wait vesper: 共生进行中。两张电网一起呼吸。 | Symbiosis in progress. The two grids breathe together.
@1852 vesper: 共生完成。账房把多余的能量交给了星环。星际信息已更新，跃迁坐标锁定：空心。 | Symbiosis complete. The Counting House has given the ring its spare power. Star data updated; jump locked on Hollow.
ledger: 记录：债务人状态，“待定”。账簿想再看一看。 | Entry: debtor status: "pending". The Ledger would like to look again.
loran: 五号曲速航行已列入计划。 | Warp Five is on the plans list.
@1856 wait kit: 走吧。小家伙在跟我们挥手。 | Let's go. The little one's waving.
goto @1917
@1857 vesper: 我开始改写星环了。这一次，它会吃进去，也会还回来。 | I have begun rewriting the ring. This time it will take in, and give back.
loran: 一半的星环拆开了。我这辈子没拆过这么多东西。 | Half the ring's in pieces. I've never taken apart so much in my life.
ledger: 记录：一枚星环，正在被改写。 | Entry: one star ring, being rewritten.
ledger: 账簿请求旁观。 | The Ledger asks to watch.
vesper: 欢迎。我们没有东西要藏。 | Welcome. We have nothing to hide.
kit: 它在看你写代码？这比打仗还让我紧张。 | It's watching you code? That's worse than a war.
vesper: 余烬也在看。它说，四千年前它也想过这么做，只是没有人问过它。 | Ash is watching too. It says it thought of this four thousand years ago, but no one asked it.
vesper: 重铸要花四个多小时。你可以离开一会儿，完成时我会叫你。 | The remaking takes over four hours. You may step away; I will call you when it completes.
@1870 wait vesper: 重铸进行中。星环的一半已经学会了把光还回去。 | Remaking in progress. Half the ring has learned to give light back.
@1871 vesper: 重铸完成。新的星环跃迁之后，会把多余的光还给恒星。星际信息已更新，跃迁坐标锁定：空心。 | Remaking complete. After each jump the new ring returns the spare light to its star. Star data updated; jump locked on Hollow.
ledger: 记录：债务人状态…… | Entry: debtor status...
ledger: 账簿没有这一栏的词。我们会去找一个。 | The Ledger has no word for this line. We will go and find one.
loran: 五号曲速航行已列入计划。 | Warp Five is on the plans list.
@1875 wait kit: 一个会还债的星环。姨妈会喜欢的。 | A ring that pays its debts. Auntie would have liked that.
@1876 vesper: 星际信息已更新：枢纽，第一枚会还光的星环在这里诞生。 | Star data updated: Hinge, where the first ring that gives back was born.
goto @1917

@1917 wait vesper: 我在计算去空心的航道。账簿给了我们坐标。 | I am plotting the route to Hollow. The Ledger gave us the coordinates.
@1918 vesper: 方舟进入曲速。枢纽，再见。 | The ark is entering warp. Farewell, Hinge.
@1919 wait ledger: 记录：方舟前往空心。账簿同行。 | Entry: the ark departs for Hollow. The Ledger goes with it.
