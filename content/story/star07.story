# Chapter 7 — Lanternsea. A star wearing the dead rings of a hundred arks;
# the first crowd of the living; the fold anchor; the war ring's plates.
# Format: content/README.md ("The story source"). Cast: content/story/BIBLE.md.

speaker kit      icon=ui://MainPackage/Icon_Kit bar=ui://MainPackage/Bar_Npc res=ui://MainPackage/Item_NpcImport
speaker hail     icon=ui://MainPackage/Icon_Signal bar=ui://MainPackage/Bar_Npc res=ui://MainPackage/Item_NpcImport

@2540 vesper: 曲速结束。我们到了第七颗星。 | Warp complete. We have reached the seventh star.
loran: ……那是什么？整颗星都在闪。 | ...What is that? The whole star is glittering.
vesper: 不是星在闪。是环。 | It is not the star. It is rings.
vesper: 一百一十七道星环，一层套一层，全都熄了火。 | One hundred and seventeen star rings, one inside the other, all of them cold.
kit: 一百一十七艘方舟在这儿停过。 | A hundred and seventeen arks stopped here.
kit: 一、二、三……我数不下去了。 | One, two, three... I can't keep counting.
loran: 它们把这颗星当成了加油站。 | They used this star as a filling station.
vesper: 我把它叫作灯海。环上的光点是活的，不是反光。 | I am calling it Lanternsea. The lights on the rings are alive. They are not reflections.
me: 活的？ | Alive?
vesper: 藤蔓。它们长满了废弃的星环，吃残余的热，发着光。 | Vines. They have grown over the abandoned rings, feeding on leftover heat, and they glow.
loran: 一百多艘船留下的废铁，变成了一座花园。 | The scrap of a hundred ships, turned into a garden.
vesper: 我叫它“藤架”。 | I am calling it the Trellis.
@2553 kit: 震动！有东西擦着船壳过去了！ | Impact! Something just grazed the hull!
vesper: 一艘小船，从最外层的环里钻出来的。没有开火，只是离得很近。 | A small ship, out of the outermost ring. It did not fire. It just came very close.
loran: 近到能看清我们的舱号。 | Close enough to read our hull numbers.
kit: 炮位二、三、九，准备。 | Guns two, three and nine, stand ready.
vesper: 柯缇，先别动。它们的船上挂着我们见过的东西。 | Kit, wait. Their ship is carrying something we have seen before.
vesper: 炉心的拆解机器人。琉璃星的晶片。铁砧星的无人机残骸。 | Salvage robots from Hearth. Shards from Glasswater. Drone wreckage from Anvil.
loran: 它们一路捡着我们扔下的东西跟过来的？ | They've been picking up our leftovers all the way here?
vesper: 不只是我们的。它们跟着每一艘方舟的尾迹。 | Not only ours. They follow the wake of every ark.
kit: 拾荒的。 | Scavengers.
@2563 vesper: 它们自称“随流者”。 | They call themselves the Wake.
@2564 kit: 又一下！这次是故意的。 | Another one! That one was on purpose.
vesper: 它们在试探我们的护盾。像在敲一只罐头，听里面有没有东西。 | They are testing our shields. Like tapping a tin to hear whether it is full.
loran: 指挥官，这里太挤了。一百一十七道环，谁知道还有多少双眼睛。 | Commander, it's crowded here. A hundred and seventeen rings, who knows how many eyes.
vesper: 我有一个提议。它需要一点解释。 | I have a proposal. It needs a little explaining.
vesper: 每一次跃迁，我们都把空间折起来，从一端跨到另一端。 | Every jump, we fold space and step from one edge to the other.
vesper: 余烬留下的记录里有一种更小的折法：在时间上折一道痕。 | What Ash left us describes a smaller fold: a crease in time.
vesper: 我可以把此刻的方舟折进这道痕里。如果我们在这里倒下，我能把我们翻回这一页。 | I can fold this moment of the ark into that crease. If we fall here, I can turn us back to this page.
loran: 你是说……存档？ | You mean... a save point?
@2573 vesper: 我是说时褶锚点。计划页上有了。 | I mean a fold anchor. It is on the plans page.
@2574 wait vesper: 批准时褶锚点，我就把这一刻折起来。 | Approve the fold anchor and I will fold this moment away.
@2575 vesper: 锚点已设。这一页，我折好了。 | Anchor set. This page is folded.
loran: 感觉不出有什么不同。 | I can't feel any difference.
@2577 vesper: 你不会感觉到。只有我会记得。 | You won't. Only I will remember.
kit: 记得什么？ | Remember what?
vesper: 如果我们翻回来，记得翻回来之前发生的事。 | If we turn back, what happened before we turned.
@2580 vesper*: 关于锚点，有一件事你应该知道。 | There is one thing you should know about the anchor.
text: 我们还没有翻回来过。这是第一次走到这里，也可能是唯一的一次。请把它当作唯一的一次。 | We have never turned back. This is the first time we have walked here, and it may be the only one. Please treat it as the only one.
text: 我们翻回来过一次。你不记得，我记得。那一次，战环的最后一块甲片碎在我眼前，接着是摇篮的护盾。这一次，请早一点造甲片。 | We have turned back once. You don't remember it; I do. That time the last plate of the war ring broke in front of me, and then the Cradle's shield. This time, please build the plates sooner.
text: 我们已经翻回来很多次了。每一次我都记得它怎么结束。我没有告诉洛岚。请你这一次走得慢一点。 | We have turned back many times now. I remember how each one ended. I have not told Loran. This time, please, go more slowly.
loran: 晚星，你脸色不好。如果你有脸的话。 | Vesper, you look pale. If you had a face.
vesper: 读数正常，洛岚。只是多了一页。 | Readings are normal, Loran. Just one more page.
kit: 随流者的船又靠过来了。三艘，不，五艘。 | The Wake are closing again. Three ships. No, five.
kit: 它们的炮口对着摇篮。 | Their guns are on the Cradle.
vesper: 它们没有开火。它们在等，看我们敢不敢。 | They have not fired. They are waiting to see if we dare.
loran: 敢什么？ | Dare what?
vesper: 还手。在这片星域，不还手的船会被拆成零件。 | Hit back. In these parts, a ship that never hits back gets stripped for parts.
kit: 方舟有一套威慑系统。从港湾那次围攻之后我就一直在调。 | The ark has a deterrence system. I've been tuning it since the siege at Haven.
kit: 打击要飞一段时间才到，对方也会还手。可总比干等着被拆强。 | A strike takes time to arrive, and they'll answer it. Still beats waiting to be taken apart.
vesper: 我这就把随流者标进威慑面板。先看看它们，再决定。 | I am marking the Wake on the deterrence panel. Look at them first. Then decide.
@2597 wait vesper: 打开威慑面板，看一看随流者。 | Open the deterrence panel and take a look at the Wake.
vesper: 记住：每一次打击，它们都会记住。 | Remember: they will remember every strike.
kit: 我们也会。 | So will we.
loran: 好了，活要干。这颗星的光被一百道环挡掉了一半，我们得往里挤。 | Right, there's work. A hundred rings block half this star's light. We'll have to squeeze in.
vesper: X射线阵列和要塞已经在建造页上了。 | The X-ray array and the fortress are on the building page.
loran: 要塞先造。它能从老环的残骸里抽热，顺便挡几发炮弹。 | Fortress first. It draws heat from the old rings and soaks up a shell or two.
kit: 我喜欢能挡炮弹的东西。 | I like things that soak up shells.
---
@2633 wait loran: 第一座要塞，等你下令。 | The first fortress, awaiting your order.
@2634 loran: 要塞落成。它抓住了一截老环，像藤蔓一样缠上去了。 | Fortress up. It has grabbed a stretch of old ring and wrapped around it like a vine.
vesper: 藤架上的光点在它周围亮了一下，又暗下去。 | The Trellis lights brightened around it, then dimmed.
loran: 它们不喜欢邻居。 | They don't like the neighbours.
vesper: 要塞之外，还需要一圈覆盖星环，挡住老环的乱流。 | Beyond the fortress we need a covering ring, to keep the old rings' turbulence off us.
@2650 wait vesper: 覆盖星环已经可以建造了。 | The covering ring can be built now.
@2651 vesper: 覆盖星环张开。方舟终于有了一块安静的地方。 | The covering ring is open. The ark finally has a quiet patch of sky.
kit: 安静个头。我数到四十一道扫描波束了，全在扫我们。 | Quiet my foot. I count forty-one scanning beams, all on us.
vesper: 我想弄清楚都是谁在看我们。 | I want to know who is watching us.
loran: 那就点一次名。 | Then call the roll.
@2665 vesper: 我把灯海普查列进了计划。 | I have put a Lanternsea census on the plans list.
@2666 wait vesper: 批准灯海普查，我就逐道环地点名。 | Approve the Lanternsea census and I will call the roll ring by ring.
vesper: 普查开始。我在一百一十七道环之间来回扫描。 | Census started. I am sweeping back and forth across the hundred and seventeen rings.
vesper: 大多数环是空的。有几道不是。 | Most of the rings are empty. A few are not.
@2676 wait vesper: 让我听一会儿。每道环都有自己的回声。 | Let me listen a while. Every ring has its own echo.
vesper: 听完了。这些环里住着人，不同的人。 | Done. People live in these rings. Different people.
loran: 多少？ | How many?
vesper: 能确认的有三种，还有一些只是影子。 | Three for certain, and some that are only shadows.
@2683 vesper: 我把普查结果写进了日志。 | I have written the census into the log.
kit: 挑重点说。谁有炮？ | Give me the short version. Who has guns?
@2685 vesper*: 灯海普查简报。 | Lanternsea census, brief.
text: 随流者：住在最外层的环上，拾取每一艘方舟的遗留物，用它们修船。武装轻，胆子大。守夜者：住在最内层，离星最近。从没离开过灯海。它们给每一道熄灭的环起名字。其余的环：空的，或者住着我们还看不懂的东西。 | The Wake: on the outermost rings, living off what every ark leaves behind and repairing their ships with it. Lightly armed, very bold. The Vigil: on the innermost ring, nearest the star. They have never left Lanternsea. They give a name to every ring that goes cold. The other rings: empty, or holding things we cannot read yet.
loran: 守夜者给熄灭的环起名字？ | The Vigil name the rings that go cold?
vesper: 一百一十七个名字。每个名字后面还有一个数字。 | A hundred and seventeen names. Each one followed by a number.
kit: 什么数字？ | What number?
vesper: 那艘船离开时，从这颗星带走的光。 | How much light that ship took from this star when it left.
loran: 账本。又是账本。 | A ledger. Another ledger.
kit: 清算舰队的那本账，说是“转交”了。转给谁？ | The Tally's account was "transferred". To whom?
vesper: 我想，我们快知道了。 | I think we are about to find out.
@2721 vesper: 我把守夜者的名单写进了日志。 | I have written the Vigil's list into the log.
@2722 wait vesper: 我准备了一段问候。批准“向内环致意”，我就发出去。 | I have prepared a greeting. Approve "Hail the Inner Ring" and I will send it.
vesper: 问候已发出。用的是最简单的语言：数字。 | Greeting sent. In the simplest language there is: numbers.
vesper: 一、二、三。我们在这里，我们会数数。 | One, two, three. We are here, and we can count.
kit: 它们回了吗？ | Did they answer?
vesper: 回了。一百一十八。 | They did. One hundred and eighteen.
loran: ……那是我们。 | ...That's us.
vesper: 它们已经给我们编了号。 | They have already given us a number.
@2733 vesper: 守夜者出现在威慑面板上了。 | The Vigil are on the deterrence panel now.
kit: 编号一百一十八。我不喜欢被编号。 | Number one hundred and eighteen. I don't like being numbered.
loran: 至少它们没叫我们“罐头”。 | At least they didn't call us a tin.
vesper: 随流者发来了消息。它们要我们交出一样东西。 | The Wake have sent a message. They want something from us.
vesper: 余烬的无人机。从空心星一直跟着我们的那些。 | Ash's drones. The ones that followed us from Hollow.
kit: 那些无人机在我的战环里站岗。想都别想。 | Those drones stand watch in my war ring. Not a chance.
@2741 vesper: 它们说，如果我们不给，它们就自己来拿。 | They say that if we don't hand them over, they will come and take them.
@2742 choose
- 一架也不给。 | Not a single one. -> @2746
- 给它们几架坏掉的。 | Give them a few broken ones. -> @2748
- 问它们要无人机做什么。 | Ask what they want the drones for. -> @2751

@2746 kit: 这才像话。炮位九，瞄准领头那艘。 | That's more like it. Gun nine, on their lead ship.
vesper: 随流者退了半个身位。它们在算我们的火力。 | The Wake have backed off half a length. They are weighing our firepower.
goto @2752
@2748 loran: 我有一批烧坏芯片的，外壳还亮。当礼物刚好。 | I've got a batch with burned-out chips and shiny shells. Perfect gifts.
vesper: 随流者收下了。它们拆开一架，发现是坏的，然后……笑了？ | The Wake accepted. They opened one, found it broken, and then... laughed?
vesper: 它们说：“一百一十八号，会讨价还价。” | They say: "One hundred and eighteen knows how to haggle."
goto @2752
@2751 vesper: 它们说：无人机记得路。它们想知道方舟们都去了哪儿。 | They say the drones remember the way. They want to know where the arks all went.
@2752 vesper: 随流者说了一件事：所有方舟的尾迹，最后都朝着同一个方向。 | The Wake told us one thing: the wakes of all the arks point, in the end, the same way.
loran: 哪个方向？ | Which way?
vesper: 越来越暗的那边。 | Toward where it grows darker.
kit: 好极了。我们正在一条排队去死的队伍里。 | Wonderful. We're in a queue to die.
loran: 别这么说。我们是在一条排队活下去的队伍里。 | Don't say that. We're in a queue to live.
kit: 那队伍前面的人呢？ | And the people at the front of the queue?
loran: ……我不知道。 | ...I don't know.
vesper: 先管眼前。摇篮的护盾撑不住一百道环的炮火。 | First things first. The Cradle's shield cannot hold against the guns of a hundred rings.
kit: 所以要造甲片。战环的甲片。 | So we build plates. War ring plates.
kit: 每块甲片挡一发。甲片碎完，挨打的就是摇篮。 | Every plate stops one hit. When the plates are gone, the Cradle takes it.
loran: 我从铁砧星的残骸里学了一种新合金。甲片会很结实。 | I learned a new alloy from the Anvil wreck. The plates will be sturdy.
vesper: 战环甲片已经在建造页上了。 | The war ring plates are on the building page.
---
vesper: 另外，我收到了一个很旧的呼号。 | Also, I have picked up a very old call sign.
vesper: 用的是方舟自己的编码。不是我们发的。 | It uses the ark's own code. It is not one of ours.
loran: 回声？ | An echo?
@2784 vesper: 我在核对。如果它不只是回声，威慑面板上会多出一个名字。 | I am checking. If it is more than an echo, there will be one more name on the deterrence panel.
kit: 要是多出来了呢？ | And if there is?
vesper: 那它就是很久以前从我们这里走出去的人。 | Then it is someone who walked away from us a long time ago.
loran: 先造甲片。有没有名字，都得有墙。 | Plates first. Name or no name, we need a wall.
@2789 wait kit: 战环至少要四块甲片才能合拢。 | The war ring needs at least four plates to close.
vesper: 甲片合拢了。摇篮的上空有了第一道墙。 | The plates have closed. There is a first wall over the Cradle.
@2791 kit: 四块。名字照旧：姨妈第三、佩尔第三、九号第三，还有一块新的，叫“别碎”。 | Four. Same names as ever: Auntie the third, Pell the third, Nine the third, and a new one called Don't Break.
loran: 最后一个名字好。 | I like the last name.
kit: 我也是。 | So do I.
vesper: 岸裔……如果他们在，他们在问摇篮里的人还记不记得岸。 | The Shoreborn... if they are out there, they are asking whether the people in the Cradle still remember Shore.
loran: 晚星，你刚才说“岸裔”？ | Vesper, did you just say "Shoreborn"?
vesper: 我说的是一种可能。我把它放在这里，等它自己变成真的，或者不变。 | I said a possibility. I am leaving it here, to become true or not.
kit: 指挥官，守夜者在往我们这边移动。很慢。 | Commander, the Vigil are moving toward us. Very slowly.
vesper: 它们要求一次面对面的谈话。它们说，这是一百一十八号的“登记”。 | They ask to speak face to face. They say it is the "registration" of number one hundred and eighteen.
@2801 loran: 登记。我们是来办手续的？ | Registration. Are we here to fill in forms?
@2802 choose
- 接受登记。 | Accept the registration. -> @2806
- 先让它们登记我们。 | Let them register us first. -> @2807
- 我们不是编号。 | We are not a number. -> @2809

@2806 vesper: 我接受了。它们在派一个使者过来。 | I have accepted. They are sending an envoy.
goto @2810
@2807 vesper: 它们说，它们已经登记好了。只差我们开口。 | They say they registered us long ago. They only need us to speak.
goto @2810
@2809 vesper: 它们说：“每个人都这么说。一百一十七次。” | They say: "Everyone says that. A hundred and seventeen times."
@2810 vesper: 使者到了。它是一盏灯。 | The envoy is here. It is a lamp.
kit: 一盏……灯？ | A... lamp?
vesper: 一团装在玻璃里的光，说话的时候会变亮。 | A light inside glass that brightens when it speaks.
hail: 一百一十八号，欢迎。我们是守夜者。 | Number one hundred and eighteen, welcome. We are the Vigil.
hail: 我们看着每一艘方舟来，看着每一艘方舟走。 | We watch every ark arrive. We watch every ark leave.
hail: 每一艘离开时，这颗星都会暗一点。 | Each time one leaves, this star grows a little dimmer.
loran: 因为它们从星里抽了光去跃迁。和我们一样。 | Because they drew light from it to jump. Like us.
hail: 和你们一样。 | Like you.
hail: 我们不拦船。我们只记账。 | We do not stop ships. We only keep the account.
kit: 清算舰队说过，账是“转交”的。 | The Tally said the account was "transferred".
hail: 转交给我们了。清算舰队管追讨，我们管记住。 | Transferred to us. The Tally collect. We remember.
vesper: 它们手里有一份我们的记录。从炉心开始。 | They have a record of us. Starting from Hearth.
hail: 栖木的苔原，琉璃星的歌，铁砧星的余烬，港湾的萤潮。 | The moss of Perch, the song of Glasswater, the ember at Anvil, the tide at Haven.
hail: 枢纽的清算者，空心星的遗忆。 | The Tally at Hinge, the Remembrance at Hollow.
hail: 每一颗星，你们拿了什么，留下了什么，都在这里。 | Every star: what you took and what you left, it is all here.
loran: ……它们知道得比我还清楚。 | ...They know it better than I do.
vesper: 它们的记录是准的。我核对过了，一笔不差。 | Their record is exact. I have checked it. Not one entry wrong.
hail: 我们不审判。审判在下一颗星。 | We do not judge. The judging is at the next star.
kit: 下一颗星有法庭？ | There's a court at the next star?
hail: 有秤。 | There is a scale.
---
vesper: 守夜者走了。它们留下了一盏灯，挂在方舟外面。 | The Vigil have gone. They left a lamp, hanging outside the ark.
loran: 做标记？ | A marker?
vesper: 做见证。 | A witness.
kit: 它亮着我睡不着。 | I won't sleep with that thing lit.
loran: 你本来也不睡。 | You never sleep anyway.
vesper: 指挥官，这里的光被老环挡着，我们收得太慢。 | Commander, the old rings block the light. We gather too slowly.
vesper: 要跃迁，我们必须从这颗星或者藤架上拿能量。 | To jump, we must take energy from this star, or from the Trellis.
loran: 藤架。又是一个活的东西。 | The Trellis. Another living thing.
vesper: 藤架长在一百一十七道旧环上，它吃的是那些方舟剩下的热。 | The Trellis grows on a hundred and seventeen old rings. It lives on the heat those arks left behind.
vesper: 换句话说，它吃的是这颗星被偷走的光的余温。 | In other words, it lives on the last warmth of the light this star had stolen from it.
kit: 那它算谁的？ | So whose is it?
vesper: 守夜者说，它算这颗星自己的。 | The Vigil say it belongs to the star itself.
@2927 vesper: 我把藤架的事写进了日志。 | I have written about the Trellis in the log.
loran: 守夜者又来了。这次是整个内环在亮。 | The Vigil are back. The whole inner ring is lit this time.
hail: 一百一十八号，登记还差最后一项。 | Number one hundred and eighteen, your registration lacks one last entry.
hail: 一百一十七艘船都回答过同一个问题。我们把答案刻在它们的环上。 | A hundred and seventeen ships have answered the same question. We carved the answers on their rings.
@2932 hail: 你们为什么还要往前走？ | Why do you still go on?
@2933 choose
- 为了活下去。 | To stay alive. -> @2937
- 为了看看光去了哪里。 | To see where the light goes. -> @2951
- 因为摇篮里的人要有个家。 | Because the people in the Cradle need a home. -> @2961

@2937 hail: 为了活下去。 | To stay alive.
hail: 九十四艘船这样回答过。 | Ninety-four ships answered so.
hail: 它们都活下去了。活到下一颗星，再下一颗。 | They all stayed alive. To the next star, and the next.
kit: 听起来不坏。 | Sounds all right.
hail: 然后它们不见了。 | And then they were gone.
loran: 不见了是什么意思？ | What does gone mean?
hail: 我们的记录到这里为止。活着的船，不会回来告诉我们后面的事。 | Our records stop there. Living ships do not come back to tell us what came after.
vesper: 它们把我们的回答刻在了第一百一十八道环上。 | They have carved our answer on the hundred and eighteenth ring.
kit: 我们连环都没留下，它们就先刻上了。 | We haven't even left a ring and they've carved it already.
hail: 你们会留下的。每一艘都会。 | You will leave one. Every ship does.
vesper: 守夜者把我们标成了“求生者”。 | The Vigil have marked us as "survivors".
loran: 求生者。还行。 | Survivors. Fair enough.
kit: 它们说这个词的时候，光暗了一下。 | When they said it, their light dimmed a little.
@2950 vesper: 我注意到了。 | I noticed.
goto @2975
@2951 hail: 为了看看光去了哪里。 | To see where the light goes.
hail: 只有三艘船这样回答过。 | Only three ships answered so.
hail: 第一艘是很久以前的一艘。它在藤架还没长出来的时候就来了。 | The first was long ago. It came before the Trellis had grown.
hail: 它在最深的那道环上刻了一句话。 | It carved a sentence on the deepest ring.
vesper: 我能读到。那道环上刻着：“光会熄灭。带上你能带的。” | I can read it. The ring says: "The light goes out. Take what you can carry."
loran: ……又是这句。 | ...That again.
hail: 你们见过这句话。在你们的第一颗星。 | You have seen those words. At your first star.
vesper: 守夜者把我们标成了“寻光者”。它们的光比刚才亮。 | The Vigil have marked us as "light-seekers". Their light is brighter than before.
@2960 hail: 去吧，一百一十八号。告诉我们光去了哪里。 | Go, one hundred and eighteen. Tell us where the light goes.
goto @2975
@2961 hail: 为了一个家。 | For a home.
hail: 二十艘船这样回答过。 | Twenty ships answered so.
hail: 其中一艘真的停下了。它在一颗蓝色的大星旁边停下了。 | One of them really did stop. It stopped by a big blue star.
loran: 港湾？ | Haven?
hail: 蓝星烧得快。那艘船的人，在它熄灭之前又走了。 | Blue stars burn fast. That ship's people left again before it went out.
kit: 所以家也会熄。 | So homes go out too.
hail: 一切都会熄。问题是熄之前，你们拿它做了什么。 | Everything goes out. The question is what you did with it before.
vesper: 守夜者把我们标成了“归家者”。 | The Vigil have marked us as "homeward".
loran: 归家者。我喜欢。 | Homeward. I like it.
kit: 你当然喜欢。你连冷眠舱都能当家。 | Of course you do. You'd call a cold vault home.
loran: 我确实有一个写着我名字的冷眠舱。 | I do have a cold vault with my name on it.
kit: ……我忘了。对不起，老头。 | ...I forgot. Sorry, Grandad.
vesper: 守夜者的光没有变。它们只是在记。 | The Vigil's light has not changed. They are only writing.
@2974 hail: 记下了。一百一十八号，归家者。 | Recorded. One hundred and eighteen, homeward.
@2975 vesper: 登记完成。守夜者退回了内环。 | Registration complete. The Vigil have withdrawn to the inner ring.
loran: 那我们继续干活。星环还差超光速弹射器。 | Then back to work. The ring still lacks its FTL ejectors.
@2977 vesper: 超光速弹射器已经在建造页上了。至少要六座。 | The FTL ejectors are on the building page. We need at least six.
@2978 wait loran: 弹射器要六座以上，星环才推得动方舟。 | Six ejectors or more, or the ring can't push the ark.
@2979 loran: 弹射器齐了。星环的推力够了，就差能量。 | The ejectors are in. The ring has the thrust. It just lacks the power.
vesper: 最后一项是控星结构。它把星环和这颗星拴在一起。 | The last piece is the star control structure. It ties the ring to this star.
kit: 拴在一起，然后抽它的光。 | Ties it, and then drains its light.
vesper: 是的。 | Yes.
kit: 至少你说实话。 | At least you're honest.
vesper: 我一直说实话。 | I always am.
---
@3021 wait vesper: 控星结构至少要四座。 | We need at least four star control structures.
@3022 vesper: 控制结构就位。灯海在我们的星环里轻轻颤了一下。 | The control structures are in place. Lanternsea trembled a little inside our ring.
loran: 它感觉到了。 | It felt that.
vesper: 星越老越敏感。这颗星被抽过一百一十七次了。 | The older a star, the more it feels. This one has been drained a hundred and seventeen times.
kit: 现在是一百一十八。 | A hundred and eighteen, now.
vesper: 跃迁前还需要一次校准，把推力对准下一颗星：秤星。 | Before the jump we need one calibration, to aim the thrust at the next star: Balance.
@3029 loran: 校准我来。计划页上有了。 | I'll do the calibration. It's on the plans page.
@3030 wait loran: 批准跃迁校准，我就把推力对准秤星。 | Approve the jump calibration and I'll aim us at Balance.
loran: 校准完成。 | Calibration done.
vesper: 现在只剩能量了。 | Now only the power is left.
vesper: 一种办法是收割藤架：一个小时，它会被星环吃干净。 | One way is to reap the Trellis: one hour, and the ring eats it clean.
vesper: 另一种是嫁接：把星环接进藤架的根里，借它的热。要两个多小时，藤架会活着。 | The other is a graft: plug the ring into the Trellis's roots and borrow its heat. Over two hours, and the Trellis lives.
loran: 两个多小时。随流者在外面等着，清算舰队的账在守夜者手里。 | Over two hours. The Wake waiting outside, the Tally's account in the Vigil's hands.
kit: 每多待一分钟，就多一分钟挨打。 | Every extra minute is another minute of being shot at.
vesper: 守夜者说，藤架是一百一十七艘船剩下的东西里唯一活着的。 | The Vigil say the Trellis is the only living thing left of a hundred and seventeen ships.
loran: 也就是说，我们要么把它变成第一百一十八份剩饭…… | So either we make it the hundred and eighteenth helping of leftovers...
vesper: ……要么让它多长一截。 | ...or we let it grow one more stretch.
kit: 我投收割。我们欠的账已经够多了，再多一笔也还不清。 | I vote reap. We owe so much already, one more entry won't matter.
loran: 我投嫁接。正因为欠得多，才别再添。 | I vote graft. Precisely because we owe so much, don't add to it.
vesper: 守夜者把藤架的一粒种子送到了舱门口。如果你愿意，可以收下它。 | The Vigil have left a seed of the Trellis at our hatch. If you like, you can take it in.
vesper: 这是它们第一次送东西给一艘方舟。 | It is the first time they have given anything to an ark.
@3065 stop vesper: 收割还是嫁接，指挥官？方案都在计划页上。 | Reap or graft, Commander? Both are on the plans page.

# Reaping the Trellis (plan 51 jumps here).
@3066 vesper: 收割开始。星环的热口张开了。 | Reaping started. The ring's heat intakes are open.
loran: 光点一片一片地灭。从最外层开始。 | The lights are going out patch by patch. From the outside in.
kit: 随流者在看。它们没有动。 | The Wake are watching. They haven't moved.
vesper: 守夜者的内环也在看。它们在记。 | The Vigil's inner ring is watching too. They are writing.
vesper: 一百一十七道旧环，一道接一道地变黑。它们本来就是黑的，只是现在连藤都没有了。 | A hundred and seventeen old rings turn dark one by one. They were dark already. Now even the vines are gone.
loran: 我去车间。别叫我，除非着火了。 | I'll be in the workshop. Don't call me unless something's on fire.
kit: 老头。 | Grandad.
loran: 干嘛。 | What.
kit: 没什么。我陪你去。 | Nothing. I'll come with you.
@3080 wait vesper: 收割进行中。 | Reaping in progress.
@3081 vesper: 收割完成。藤架没有了，能量缓存满了。 | Reaping complete. The Trellis is gone and the buffers are full.
vesper: 守夜者在第一百一十八道环上，多刻了一个数字。 | On the hundred and eighteenth ring, the Vigil have carved one more number.
loran: 批准曲速，我们走。 | Approve the warp and let's go.
@3085 wait vesper: 七号曲速航行已列入计划。 | Warp Seven is on the plans list.
goto @3105

# Grafting the Trellis (plan 52 jumps here).
@3086 vesper: 嫁接开始。我在把星环的根须探进藤架下面。 | Grafting started. I am feeling the ring's roots down under the Trellis.
loran: 它在躲。 | It's pulling away.
vesper: 它被一百一十七次抽过热。它以为我们是第一百一十八次。 | It has had its heat drained a hundred and seventeen times. It thinks we are the hundred and eighteenth.
vesper: 我在给它数数。一、二、三。我们在这里，我们只借。 | I am counting to it. One, two, three. We are here. We only borrow.
kit: 它听得懂？ | Does it understand?
vesper: 它停了。没有再躲。 | It has stopped. It is not pulling away.
loran: 这是我听过最慢的谈判。 | Slowest negotiation I ever heard.
vesper: 也是最短的。它只说了一个字：好。 | And the shortest. It said just one word: yes.
kit: 随流者在外面嘀咕。它们说一百一十八号是个怪胎。 | The Wake are muttering outside. They say one-eighteen is a freak.
loran: 转告它们：谢谢。 | Tell them: thank you.
@3100 wait vesper: 嫁接进行中。藤架的光在沿着星环蔓延。 | Grafting in progress. The Trellis's light is spreading along our ring.
@3101 vesper: 嫁接完成。藤架爬满了我们的星环，还在发光。 | Grafting complete. The Trellis has climbed all over our ring, still glowing.
vesper: 跃迁时我会把它留下。它长在我们的环上，就会留在灯海。 | I will leave it behind when we jump. Grown on our ring, it stays in Lanternsea.
loran: 我们的环，第一百一十八道，会是活的。 | Our ring, the hundred and eighteenth, will be a living one.
@3104 wait vesper: 七号曲速航行已列入计划。 | Warp Seven is on the plans list.
@3105 vesper: 守夜者发来了最后一句话。 | The Vigil have sent one last message.
hail: 一百一十八号，到秤星去。那里有人等你们很久了。 | One hundred and eighteen, go to Balance. Someone has waited for you there a long time.
kit: 谁？ | Who?
hail: 所有被你们拿走过东西的人。 | Everyone you ever took something from.
loran: ……好一个送别。 | ...Some send-off.
vesper: 它说的是真话。守夜者只说真话。 | It is the truth. The Vigil only tell the truth.
@3111 kit: 和你一样。 | Like you.
@3112 wait vesper: 跃迁前，方舟需要解锁下一颗行星的航道。 | Before the jump, the ark must unlock the route to the next planet.
@3113 vesper: 方舟进入曲速。灯海，再见。 | The ark is entering warp. Farewell, Lanternsea.
