# Chapter 4 — Haven. A blue giant, a living sea, and the first siege.
# Cast and threads: content/story/BIBLE.md.

speaker kit      icon=ui://MainPackage/Icon_Kit bar=ui://MainPackage/Bar_Npc res=ui://MainPackage/Item_NpcImport
speaker ledger   icon=ui://MainPackage/Icon_Ledger bar=ui://MainPackage/Bar_Npc res=ui://MainPackage/Item_NpcImport

vesper: 曲速结束。这里是港湾星，一颗蓝巨星。 | Warp complete. This is Haven, a blue giant.
vesper: 它比炉心亮四万倍。我的传感器得眯起眼睛。 | It is forty thousand times brighter than Hearth. My sensors have to squint.
loran: 第三颗行星上有海。真正的海，会动的那种。 | There's a sea on the third planet. A real one, the kind that moves.
vesper: 行星“岸”：空气可以呼吸，重力零点九。这是我们见过最像家的地方。 | The planet Shore: breathable air, nine-tenths gravity. The most home-like place we have seen.
@1016 choose
- 那就在这里停下。 | Then we stop here. -> @1020
- 蓝巨星能活多久？ | How long does a blue giant live? -> @1022
- 先别高兴得太早。 | Let's not get our hopes up. -> @1023

@1020 loran: 这句话我等了三颗星。 | I've waited three stars to hear that.
vesper: 只是蓝巨星活不长。我们得抓紧。 | Only, blue giants do not live long. We must make the most of it.
goto @1024
@1022 vesper: 一千万年左右。对恒星来说，只是眨一下眼。 | Ten million years or so. For a star, the blink of an eye.
goto @1024
@1023 vesper: 明智。我也有一种不好的预感，虽然我不该有预感。 | Wise. I have a bad feeling too, though I am not supposed to have feelings.
@1024 vesper: ——撞击！有东西撞上了船壳。 | Impact! Something has hit the hull.
loran: 不是陨石。它是故意撞的，而且粘住了。 | Not a rock. It hit us on purpose, and it's stuck.
vesper: 一枚探针。它在扫描我们星环的残骸。 | A probe. It is scanning what is left of our ring.
loran: 我去把它撬下来。 | I'll go and pry it off.
vesper: 洛岚，等等，它在—— | Loran, wait, it is—
@1030 vesper: 它自爆了。船壳第九区破了一个洞。 | It has blown itself up. Hull section nine is breached.
loran: ……我刚才差一点就在第九区。 | ...I was nearly in section nine.
vesper: 爆炸前，它向星系外发出了一条信号。 | Before it blew, it sent a signal out of the system.
loran: 发给谁？ | To whom?
vesper: 不知道。信号只有一个词。最接近的翻译是：“已登记。” | Unknown. The signal held one word. The nearest translation is: "Logged."
---
vesper: 指挥官，冷眠区必须搬到地面上。船壳已经不安全了。 | Commander, the cold vaults must go down to the ground. The hull is not safe any more.
loran: 整个冷眠区都能拆下来，我们叫它“摇篮”。造它的时候就想着有一天要落地。 | The whole vault section comes off. We call it the Cradle. It was built for the day we'd land.
vesper: 两万名沉睡者，一次降落，没有第二次机会。 | Twenty thousand sleepers, one landing, no second try.
loran: 落地之前，我想先叫醒一个人。 | Before we land, I want to wake someone.
vesper: 谁？ | Who?
loran: 火控长柯缇。方舟上唯一一个真正懂打仗的人。 | Kit, the gunnery chief. The only one aboard who really knows how to fight.
vesper: 唤醒非必要船员，需要指挥官批准。 | Waking non-essential crew needs the Commander's approval.
loran: 她可一点都不是非必要的。指挥官？ | She's anything but non-essential. Commander?
@1044 choose
- 叫醒她。 | Wake her. -> @1048
- 我们真的要打仗吗？ | Do we really have to fight? -> @1049
- 先落地，别的以后再说。 | Land first. The rest can wait. -> @1051

@1048 loran: 好。解冻程序启动。 | Good. Thawing started.
goto @1052
@1049 vesper: 我希望不用。可那枚探针不是来打招呼的。我已经开始为她解冻了。 | I hope not. But that probe did not come to say hello. I have started thawing her.
goto @1052
@1051 vesper: 落地要时间，解冻也要时间。我两件一起做。 | Landing takes time, and so does thawing. I will do both at once.
@1052 kit: ……现在几点？ | ...What time is it?
loran: 大概晚了三百一十二年。早上好，柯缇。 | About three hundred and twelve years late. Morning, Kit.
kit: 洛岚。你变老了。 | Loran. You got old.
loran: 我睡得跟你一样久。 | I slept exactly as long as you did.
kit: 那你就是天生长得老。新来的是谁？ | Then you were born old. Who's the new one?
vesper: 这位是指挥官。我是晚星。 | This is the Commander. I am Vesper.
kit: 指挥官。火控长柯缇·阿洛，报到。有什么要打的？ | Commander. Gunnery Chief Kit Arlo, reporting. What needs shooting?
me: 暂时没有。 | Nothing, for now.
kit: “暂时”。我喜欢这个词。它从来撑不了多久。 | "For now." I like that. It never lasts.
kit: 我睡着的时候，三百年都在做同一个梦：我醒了，却动不了。 | Three hundred years I had the same dream: I wake up and can't move.
loran: 现在你能动了。 | Well, now you can.
kit: 所以我要一直动。给我找点活干。 | So I'm going to keep moving. Give me work.
loran: 先帮我把摇篮放下去。 | Help me put the Cradle down first.
vesper: 方舟反应堆和轨道节点都在建造页上了。降落需要能量。 | Ark reactors and orbit nodes are on the building page. The descent needs power.
kit: 那还等什么。 | Then what are we waiting for.
@1068 wait vesper: 批准“摇篮降落”，我们就把沉睡者送到地面。 | Approve "Cradle Descent" and we send the sleepers down.
@1069 vesper: 摇篮着陆了！岸接住了我们的两万人。 | The Cradle is down! Shore has caught our twenty thousand.
loran: 稳稳当当。比我设计时想的还稳。 | Steady as you like. Steadier than I designed it to be.
kit: 那片海……在发光。 | That sea... it's glowing.
vesper: 海里全是漂浮的生命，数以万亿计。它们白天喝下蓝巨星的光，夜里再慢慢吐出来。 | The water is full of drifting life, trillions of it. It drinks the blue light by day and breathes it out slowly at night.
@1074 vesper*: 我整理了岸的海洋读数。 | I have gathered the readings on Shore's sea.
text: 浮游生命覆盖了岸九成的海面。每一个个体只有沙粒大小，却共享同一张化学信号网：一处受伤，整片海都会变暗。它们储存的光，足够一座星环运转很多年。萤潮没有大脑，但它会记住伤害——被灼伤过的海湾，几百年都不再发光。 | Drifting life covers nine tenths of Shore's seas. Each one is the size of a grain of sand, yet they share one web of chemical signals: hurt one place and the whole sea dims. The light they store would run a star ring for years. The Glowtide has no brain, but it remembers harm: a bay that was once burned stays dark for centuries.
vesper: 我叫它“萤潮”。 | I am calling it the Glowtide.
kit: 至少这回不是又一个会唱歌的东西。 | At least it's not another thing that sings.
loran: 别说得太早。 | Don't speak too soon.
@1079 vesper*: 那枚探针的信号，我又破译出了一些。 | I have decoded more of the probe's signal.
text: 探针发出的不是求救，也不是警告，而是一条账目：“星环一枚。方舟一艘。沉睡的身体两万。来源：与旧账相符。”信号的格式非常古老，里面还夹着另一艘方舟的编号——余烬的那一艘。 | What the probe sent was neither a cry for help nor a warning, but an account entry: "Star rings: one. Arks: one. Sleeping bodies: twenty thousand. Origin: matches the old account." The format is very old, and it carries another ark's registry number too: Ash's.
loran: 账目？谁在给我们记账？ | An account? Who's keeping accounts on us?
vesper: 回波来自星系边缘。那里有东西正在减速。 | The echo comes from the edge of the system. Something out there is slowing down.
vesper: 指挥官……它们在呼叫我们。 | Commander... they are hailing us.
ledger: 记录。星环一枚。方舟一艘。沉睡的身体两万。 | Entry. Star rings: one. Arks: one. Sleeping bodies: twenty thousand.
@1085 choose
- 你们是谁？ | Who are you? -> @1089
- 我们没有敌意。 | We mean no harm. -> @1091
- 柯缇，准备武器。 | Kit, ready the guns. -> @1092

@1089 ledger: 我们是清算舰队。我是账簿。我们清点带着星环的船。 | We are the Tally. I am the Ledger. We count the ships that carry rings.
goto @1093
@1091 ledger: 记录：对方声称没有敌意。星环总是这么声称。 | Entry: the other party claims no harm. Rings always do.
goto @1093
@1092 kit: 早准备好了。问题是我们还没有武器。 | Been ready for ages. Problem is, we don't have any guns.
@1093 ledger: 带星环的船会吃掉恒星，还有恒星旁边的一切。我们见过。我们记下来了。 | Ships with rings eat stars, and everything beside them. We have seen it. We wrote it down.
vesper: 那不是我们。那是前一艘方舟。 | That was not us. That was the earlier ark.
ledger: 账上写的是星环，不是名字。 | The account says ring. It does not say name.
ledger: 清算开始。 | The reckoning begins.
kit: 它们散开了。这是进攻队形。 | They're fanning out. That's an attack formation.
vesper: 摇篮的护盾正在升起。它能撑一阵子，撑不了一整场战争。 | The Cradle's shield is rising. It can hold a while, not a whole war.
loran: 那就别让它撑一整场。 | Then don't make it hold the whole thing.
@1101 vesper: 护盾满载：十万单位。摇篮进入战斗状态。 | Shield at full: one hundred thousand units. The Cradle is at battle stations.
kit: 洛岚，方舟的设计里有战争星环吧？告诉我有。 | Loran, the ark's design has a war ring, right? Tell me it does.
loran: 有。只是从来没人建过。 | It does. Nobody ever built it.
@1104 kit: 那今天就建。线圈炮、哨戒炮台、棱堡，全部上建造页。 | Then we build it today. Coil guns, picket turrets, bastions, all on the building page.
kit: 先来六门线圈炮。小，便宜，打得准。 | Six coil guns first. Small, cheap, accurate.
@1106 wait kit: 造够六门线圈炮，我们就有一道防线。 | Build six coil guns and we have a line.
@1107 kit: 六门。第一门叫“姨妈”，第二门叫“佩尔”。剩下的边打边起名。 | Six. The first is Auntie, the second is Pell. I'll name the rest as we go.
loran: 你给炮起名字？ | You name your guns?
kit: 每一门都用一个我失去的人的名字。这样它们瞄得更认真。 | Each one after someone I've lost. Makes them aim harder.
@1111 vesper: 来了。三个战机编队，后面还有增援，每十秒一队。 | Here they come. Three fighter squadrons, reinforcements behind them, one every ten seconds.
kit: 姨妈，开火。 | Auntie, fire.
kit: ……好姑娘。 | ...Good girl.
vesper: 护盾在掉。它们的战机会直接撞向摇篮。 | The shield is dropping. Their fighters ram the Cradle head on.
@1115 wait kit: 稳住。别让任何一架碰到护盾。 | Steady. Don't let a single one touch the shield.
@1116 wait vesper: 第二波：四个编队。 | Second wave: four squadrons.
@1117 wait vesper: 第三波：六个编队！它们在试探我们的极限。 | Third wave: six squadrons! They are testing our limits.
@1118 wait kit: 它们松了一点，四个编队。我们还站着。 | They're easing off. Four squadrons. We're still standing.
@1119 vesper: 战机全部撤回。第一轮进攻结束了。 | All fighters have pulled back. The first attack is over.
kit: 这只是试探。它们在数我们有几门炮。 | That was a probe. They were counting our guns.
ledger: 记录：炮六门。名字六个。 | Entry: guns, six. Names, six.
kit: ……它听得见？ | ...It can hear us?
vesper: 它什么都听得见。 | It hears everything.
loran: 那我们小声点造东西。 | Then let's build quietly.
kit: 不。大声造。让它数。 | No. Build loud. Let it count.
kit: 麻烦在于，每门炮都各打各的。我要一张火控网，让它们一起瞄同一个目标。 | Trouble is, every gun fires on its own. I want a fire-control grid so they all aim at one target.
vesper: 火控网络已经列进计划。 | The fire-control grid is on the plans list.
loran: 顺便说一句，我们的炮塔一边开火一边发电。设计的时候就是这么想的。 | By the way, our turrets generate power while they fire. That was the idea all along.
kit: 洛岚，这是你说过最浪漫的话。 | Loran, that's the most romantic thing you've ever said.
vesper: 所有炮塔都接入了电网。它们守住摇篮，也养活方舟。 | Every turret is on the grid. They guard the Cradle and feed the ark.
@1132 wait vesper: 批准“火控网络”，让所有炮口一起转向。 | Approve "Fire Control Grid" and every barrel turns as one.
@1133 kit: 网络连通。现在它们是一支乐队了。 | Grid's live. Now they're a band.
vesper: 我在日志里记下了第一次交火。 | I have entered our first exchange of fire in the log.
loran: 指挥官，轨道上有一只浮标在闪，很老了。 | Commander, there's a buoy blinking in orbit. A very old one.
vesper: 浮标不属于清算舰队。它的编码……和余烬留下的记录一致。 | The buoy is not the Tally's. Its code... matches Ash's records.
loran: 前一艘方舟来过这里。 | The earlier ark came through here.
kit: 当然来过。不然它们凭什么恨我们。 | Course it did. Why else would they hate us.
@1139 vesper*: 余烬的记录里提到过港湾一次。 | Ash's records mention Haven once.
text: 航行记录，第四千零八十七年：港湾星。第三行星海洋富含生物储能。指挥官批准收割。用时五十五分钟。海洋熄灭后，一支未登记的舰队出现在星系边缘，只观察，不进攻。它们发来一句话：“已登记。”我们没有回答。 | Ship's record, year 4087: Haven. The third planet's ocean is rich in stored biological energy. The commander approves a harvest. Time taken: fifty-five minutes. After the ocean goes dark, an unregistered fleet appears at the edge of the system. It watches and does not attack. It sends one phrase: "Logged." We did not answer.
kit: 所以它们不是冲我们来的，是冲上一个欠账的。 | So they're not here for us. They're here for the last one who ran up a bill.
vesper: 在它们眼里，没有区别。 | To them there is no difference.
vesper: 但那片海还在发光。前一艘方舟收割过的海，又自己长回来了。 | But that sea is still glowing. The ocean the earlier ark harvested grew back on its own.
loran: 花了四千年。 | Took it four thousand years.
ledger: 记录：他们读了旧账。 | Entry: they have read the old account.
kit: 它又在偷听。 | It's eavesdropping again.
ledger: 我们没有偷听。你们说话很大声。 | We do not eavesdrop. You speak loudly.
loran: ……这家伙刚才是在开玩笑吗？ | ...Was that a joke?
vesper: 我不确定。我记下来了。 | I am not sure. I have logged it.
@1150 vesper: 日志已更新：清算舰队，行为观察。 | Log updated: the Tally, observed behaviour.
kit: 雷达上有大家伙，不是战机了。 | Big contacts on radar. Not fighters any more.
vesper: 两艘中型战舰，带着四个战机编队。 | Two medium warships, with four fighter squadrons.
kit: 棱堡。我要棱堡。中型舰一口就能吞掉一门线圈炮。 | Bastions. I need bastions. A medium ship swallows a coil gun in one bite.
loran: 棱堡是隐身展开的。敌人看不见它，直到它开火。 | Bastions unfold stealthed. The enemy can't see them until they fire.
@1156 kit: 我爱你，洛岚。中型舰进入射程！ | I love you, Loran. Medium ships in range!
vesper: 它们的主炮在锁定炮塔，不是护盾。它们想先拔掉我们的牙。 | Their main guns are locking onto the turrets, not the shield. They want our teeth out first.
kit: 姨妈被打中了！……她还在开火。 | Auntie's hit! ...She's still firing.
vesper: 被毁的炮塔可以重建，价格会回落到重建时的数量。 | Destroyed turrets can be rebuilt; the price drops back to match what is left.
kit: 听见了吗？死了的可以再造。真方便。 | Hear that? The dead can be rebuilt. How convenient.
loran: 柯缇。 | Kit.
kit: 我知道。我知道。抱歉。 | I know. I know. Sorry.
ledger: 记录：一门炮被毁。它的名字是姨妈。 | Entry: one gun destroyed. Its name was Auntie.
kit: 再造一门。还叫姨妈。 | Build another. Call it Auntie.
ledger: 记录：姨妈，第二次。 | Entry: Auntie, the second.
vesper: 更多的战舰正在跃入。 | More ships are jumping in.
loran: 多少？ | How many?
@1169 vesper: 七艘中型战舰，六个战机编队。这是全面进攻。 | Seven medium warships, six fighter squadrons. This is the full assault.
kit: 好。全都来吧。 | Good. Bring it all.
@1171 wait vesper: 坚持住。我在算它们的弹药还能撑多久——大约十分钟。 | Hold on. I am working out how long their ammunition lasts: about ten minutes.
@1172 vesper: 一艘大型战舰！它的装甲比三艘中型舰加起来还厚。 | A large warship! Its armour is thicker than three medium ships put together.
kit: 棱堡对准它。线圈炮继续清战机。 | Bastions on the big one. Coil guns keep clearing fighters.
loran: 护盾还剩多少？ | How much shield is left?
vesper: 足够。只要你们别问第二遍。 | Enough. As long as nobody asks twice.
ledger: 记录：摇篮仍在。 | Entry: the Cradle stands.
@1178 vesper: 第二艘大型战舰进场。 | A second large warship is coming in.
kit: 我还要一座棱堡。现在就要。 | I need another bastion. Now.
@1180 wait kit: 棱堡！至少给我一座棱堡！ | A bastion! Give me at least one bastion!
kit: 棱堡展开……开火！隐身的第一炮最疼。 | Bastion unfolding... fire! The first stealthed shot hurts most.
vesper: 一艘中型舰失去了动力，正在后撤。 | One medium ship has lost power and is pulling back.
ledger: 记录：损失一艘。它有名字，你们不知道。 | Entry: one ship lost. It had a name. You do not know it.
kit: ……它们也给船起名字。 | ...They name their ships too.
vesper: 四艘大型战舰正在集结！ | Four large warships are massing!
@1187 kit: 四艘。好吧。好吧。 | Four. Fine. Fine.
loran: 指挥官，光靠炮台挡不住这个。我们得先听懂它们在说什么。 | Commander, guns alone won't hold this. We need to understand what they're saying first.
vesper: 账簿说的是我们的语言，但它们彼此之间用的是另一种。我截获了大量通讯。 | The Ledger speaks our language, but among themselves they use another. I have intercepted a great deal of traffic.
kit: 破译它，我就知道它们下一步往哪打。 | Crack it, and I'll know where they hit next.
vesper: 我需要一本密码本。清算舰队的账目格式是一切的钥匙。 | I need a codebook. The Tally's account format is the key to everything.
vesper: 清算密码本已列入计划。 | The Tally codebook is on the plans list.
kit: 姨妈第二，再撑一会儿。 | Auntie the second, hold on a little longer.
ledger: 记录：它们想听懂我们。 | Entry: they want to understand us.
ledger: 很少有船这样做。 | Few ships do.
@1207 wait vesper: 批准“清算密码本”，我来读它们的账。 | Approve "Tally Codebook" and I will read their books.
@1208 vesper: 破译成功。星际信息已更新。 | Decoded. The star data is updated.
vesper: 它们不是一个文明的军队。它们是一群文明的遗民。 | They are not one civilisation's army. They are the survivors of many.
@1210 vesper: 每一个都来自一颗被星环船收割过的恒星。我把这写进了日志。 | Each of them comes from a star that a ring ship harvested. I have written it into the log.
loran: 所以它们是……被我们这种船留下的东西。 | So they're... what ships like ours leave behind.
kit: 我不在乎它们从哪来。它们在打摇篮。 | I don't care where they're from. They're shooting at the Cradle.
vesper: 密码里还有它们的战术：大型舰会从护盾最薄的一侧压进来。 | The code also gives their tactics: the large ships will push in where the shield is thinnest.
loran: 那就把那一侧变厚。星环壁垒，一整段一整段地挡上去。 | Then make that side thick. Ring ramparts, whole sections of them.
kit: 壁垒上建造页。能挡多少挡多少。 | Ramparts on the building page. As many as they'll stack.
@1218 wait loran: 第一段星环壁垒，立起来！ | The first ring rampart. Stand it up!
kit: 它在长大。三秒钟就从零长到一整段城墙。 | It's growing. Three seconds from nothing to a whole wall.
vesper: 大型舰的炮火被壁垒接住了。护盾的下降速度慢了一半。 | The large ships' fire is hitting the rampart. The shield is falling half as fast.
loran: 壁垒要连成一圈才算数。建造页上写着需要多少段。 | The ramparts have to close the circle to count. The building page says how many.
kit: 那就连成一圈。 | Then close it.
@1224 wait vesper: 壁垒合拢之前，大型舰还会从缝里打进来。 | Until the ramparts close, the large ships will keep firing through the gaps.
@1225 vesper: 壁垒合拢了！摇篮被一整圈城墙围住。 | The ramparts are closed! The Cradle has a full ring of wall.
@1226 loran: 还没完。方舟的设计图最后一页，画着一样东西：湮灭核心。 | Not done yet. The last page of the ark's design has one more thing: the annihilation core.
kit: 听名字我就喜欢。 | I like it already.
loran: 它把物质和反物质撞在一起，一发就能清空一片天空。建造页上有了。 | It slams matter into antimatter. One shot clears a patch of sky. It's on the building page.
vesper: 湮灭核心需要成组建造，才能形成稳定的约束场。 | Annihilation cores must be built as a set to hold a stable containment field.
ledger: 记录：它们在造湮灭核心。 | Entry: they are building an annihilation core.
ledger: 上一艘带星环的船，也造过。 | The last ring ship built one too.
kit: 那它打赢了吗？ | And did it win?
ledger: 它逃走了。赢和逃，在账上是两行。 | It fled. Winning and fleeing are two different lines in the account.
@1235 wait vesper: 湮灭核心建够数量，约束场才会闭合。 | The containment field closes only once enough cores stand.
@1236 vesper: 约束场闭合。湮灭核心可以点火了。 | Containment closed. The annihilation cores can be ignited.
kit: 一次点火，打光所有还在天上的东西。 | One ignition, and everything still in the sky is gone.
loran: 也包括它们的人。 | Including their people.
kit: 它们先开的火。 | They fired first.
vesper: 点火方案在计划页上。我会等你的命令。 | The ignition is on the plans page. I will wait for your order.
@1241 wait kit: 点火，指挥官。在它们打穿摇篮之前。 | Ignite, Commander. Before they break the Cradle.
@1242 vesper: 天空清空了。清算舰队的残部退到了星系边缘。围攻结束。 | The sky is clear. What is left of the Tally has fallen back to the edge of the system. The siege is over.
kit: 我们……赢了？ | We... won?
ledger: 记录：清算延期。 | Entry: reckoning deferred.
ledger: 我们会看着你们怎么离开。上一艘船离开时，吃掉了那片海。 | We will watch how you leave. The last ship ate that sea when it left.
vesper: 战争耗尽了方舟的储备。要建起跃迁，需要先测绘萤潮的储能。 | The war has drained the ark's reserves. To make the jump, we must first chart what the Glowtide holds.
@1247 wait vesper: 批准“萤潮测绘”，看看这片海有多少光。 | Approve "Glowtide Survey" and we will see how much light this sea holds.
vesper: 测绘完成。萤潮储存的光，足够我们跳向下一颗星。 | Survey complete. The light the Glowtide holds would carry us to the next star.
loran: 又是同一道题。 | Same question again.
kit: 什么题？ | What question?
vesper: 收割：五十五分钟，萤潮的光全部归我们，岸的海会死去，摇篮旁边只剩黑水。共生：三个多小时，星环跟着萤潮的潮汐一起呼吸，它们会把多余的光分给我们。 | Harvest: fifty-five minutes, all of the Glowtide's light is ours, and Shore's sea dies, leaving black water beside the Cradle. Symbiosis: over three hours, the ring breathing with the Glowtide's tides, and it shares the light it can spare.
@1252 stop kit: 清算舰队在看着。你选吧，指挥官。 | The Tally is watching. Your call, Commander.

# The harvest (plan 27 jumps here).
@1253 vesper: 收割开始。星环正在从萤潮中抽取光。 | Harvest started. The ring is drawing light from the Glowtide.
kit: 海……在变暗。从中间开始。 | The sea's... going dark. From the middle out.
loran: 摇篮里的监测员在问，海为什么不亮了。 | The monitors in the Cradle are asking why the sea's gone out.
vesper: 我告诉他们，是我们需要它。 | I told them we needed it.
ledger: 记录：借方。港湾，第二次。 | Entry: debit. Haven, the second time.
kit: 它在记我们的账。 | It's putting us in its books.
ledger: 你们已经在账上了。现在，你们和上一艘船写在同一页。 | You were already in them. Now you share a page with the last ship.
loran: 我们跟它们不一样。我们……至少会难过。 | We're not like them. At least we... feel bad.
ledger: 账上没有这一栏。 | The account has no column for that.
vesper: 收割需要五十五分钟。你不必一直看着，完成后我会叫你。 | The harvest takes fifty-five minutes. You need not watch; I will call you when it is done.
kit: 我看着。总得有人看着。 | I'll watch. Somebody should.
@1267 wait vesper: 收割进行中。萤潮的光还剩一点。 | Harvest in progress. A little of the Glowtide's light is left.
@1268 vesper: 收割完成。岸的海是黑的了。跃迁坐标锁定：一对双星，枢纽。 | Harvest complete. Shore's sea is black. Jump locked on a binary pair: Hinge.
kit: 摇篮升空的时候，我往下看了一眼。黑得像没有底。 | When the Cradle lifted off I looked down once. Black, like there was no bottom.
loran: 四千年。它上一次花了四千年才长回来。 | Four thousand years. Last time it took four thousand years to grow back.
@1271 vesper: 我在海边留了一只瓶子，装了最后一点还亮着的水。它在收藏里。 | I kept a vial from the shore, with the last water that still glowed. It is in the collection.
vesper: 四号曲速航行已经列入计划。 | Warp Four is on the plans list.
ledger: 记录：离开方式——与上一艘船相同。 | Entry: manner of departure: same as the last ship.
@1274 wait kit: 走吧。趁我还没改主意去跟它们单挑。 | Let's go. Before I change my mind and take them on alone.
goto @1347

# Symbiosis (plan 28 jumps here).
@1275 vesper: 共生开始。我正在把星环的呼吸调到萤潮的潮汐上。 | Symbiosis started. I am tuning the ring's breath to the Glowtide's tides.
ledger: 记录：这一次，它们没有吃海。 | Entry: this time they did not eat the sea.
@1277 stop vesper: 潮水正在回应。 | The tide is answering.
@1278 vesper: 可摇篮的情况不好。护盾在围攻中被打穿过一次，星际信息已更新。 | But the Cradle is in a bad way. Its shield was broken once during the siege. The star data is updated.
kit: 第七排冷眠舱。我们丢了第七排。 | Row seven of the vaults. We lost row seven.
loran: 三百一十个人。三百年都睡过来了，就差这一天。 | Three hundred and ten people. Slept through three hundred years, and lost on this one day.
@1281 wait kit: 是我的错。炮不够，我没守住。 | It's my fault. Not enough guns. I didn't hold.
vesper: 不是你一个人的错。账簿会记下这一笔。我们也要记下。 | It is not yours alone. The Ledger will book this. So must we.
loran: 共生要花三个多小时。指挥官，在那之前，先把伤员安顿好吧。 | The symbiosis takes over three hours. Commander, let's see to the injured before then.
vesper: 奇怪的事情：萤潮在往摇篮破口的方向聚。 | Something strange: the Glowtide is gathering toward the breach in the Cradle.
kit: 它要干什么？ | What's it doing?
vesper: 它在发光，照着破口。像人们在夜里守着病人时点的灯。 | It is shining on the breach. Like the lamp people light when they sit up with the sick.
loran: 一片没有大脑的海，在给我们守夜。 | A sea with no brain, keeping vigil for us.
ledger: 记录：损失三百一十。账簿不记得有哪一艘星环船为损失停下来过。 | Entry: losses, three hundred and ten. The Ledger does not recall a ring ship that stopped for its losses.
kit: 我们停下来了。你记着。 | We stopped. Write that down.
ledger: 已记录。 | Logged.
vesper: 共生还要很久。你可以离开一会儿，完成时我会叫你。 | The symbiosis will take a long while. You may step away; I will call you when it completes.
kit: 我留下来给第七排守夜。 | I'll stay and sit up with row seven.
@1300 wait vesper: 共生进行中。萤潮一直照着破口。 | Symbiosis in progress. The Glowtide keeps shining on the breach.
@1301 vesper: 共生完成。萤潮把多出来的光交给了星环。跃迁坐标锁定：一对双星，枢纽。 | Symbiosis complete. The Glowtide has given the ring its spare light. Jump locked on a binary pair: Hinge.
kit: 第七排……我们能带着他们的名字走吗？ | Row seven... can we take their names with us?
vesper: 我把三百一十个名字刻在了摇篮的外壳上。萤潮会一直照着它们，直到我们离开。 | I have cut three hundred and ten names into the Cradle's hull. The Glowtide will shine on them until we leave.
vesper: 四号曲速航行已经列入计划。 | Warp Four is on the plans list.
@1305 wait loran: 走吧。带着他们一起。 | Let's go. And take them with us.
goto @1347
@1306 vesper: 摇篮完好无损。护盾在整场围攻中一次都没被打穿。星际信息已更新。 | The Cradle is untouched. Its shield was never broken in the whole siege. The star data is updated.
kit: 一次都没有。姨妈第二干得漂亮。 | Not once. Auntie the second did fine work.
@1309 wait loran: 指挥官，摇篮里有人醒了。醒得比计划早。 | Commander, some people in the Cradle have woken up. Earlier than planned.
vesper: 四百零六个人。冷眠舱在落地时自动解冻了他们。 | Four hundred and six people. Their vaults thawed them automatically on landing.
loran: 他们在问一件事：能不能留下来。 | They're asking one thing: whether they can stay.
kit: 留在这儿？清算舰队就在星系边上。 | Stay here? With the Tally at the edge of the system?
vesper: 我问了账簿。 | I asked the Ledger.
ledger: 记录：不吃海的人，可以住在海边。 | Entry: those who do not eat the sea may live beside it.
loran: ……它答应了？ | ...It agreed?
ledger: 我们清算的是星环，不是人。 | We reckon with rings, not people.
me: 问问他们自己的意思。 | Ask them what they want.
vesper: 四百零六个人，全部选择留下。他们说，在海边种点东西，看看蓝巨星还能亮多久。 | All four hundred and six choose to stay. They say they will plant something by the sea and see how long the blue giant shines.
kit: 我会想他们的。大部分都不认识，但是我会想。 | I'll miss them. Don't know most of them, but I'll miss them.
loran: 我给他们留了一半的工具。另一半我还得修船。 | I've left them half my tools. I need the other half for the ship.
vesper: 共生要花三个多小时。你可以离开一会儿，完成时我会叫你。 | The symbiosis will take over three hours. You may step away; I will call you when it completes.
@1327 wait vesper: 共生进行中。留下的人在海边点起了第一堆篝火。 | Symbiosis in progress. Those staying have lit the first bonfire by the sea.
@1328 vesper: 共生完成。萤潮把多出来的光交给了星环。 | Symbiosis complete. The Glowtide has given the ring its spare light.
vesper: 跃迁坐标锁定：一对双星，枢纽。 | Jump locked on a binary pair: Hinge.
@1330 loran: 我在星图上标了一个新名字：岸，定居点。我们的人第一次有了家。 | I've marked a new name on the star map: Shore, settlement. Our people have a home for the first time.
kit: 四百零六个。替我跟他们说再见。 | Four hundred and six. Say goodbye for me.
vesper: 四号曲速航行已经列入计划。 | Warp Four is on the plans list.
@1333 wait ledger: 记录：港湾，一次离开，没有借方。 | Entry: Haven, one departure, no debit.
@1334 vesper: 星际信息已更新：岸上有了我们的第一座定居点。 | Star data updated: Shore holds our first settlement.
goto @1347

@1347 wait vesper: 我在计算去枢纽的航道。 | I am plotting the route to Hinge.
@1348 vesper: 方舟进入曲速。港湾，再见。 | The ark is entering warp. Farewell, Haven.
@1349 wait kit: 我打赌它们会跟上来。 | I bet they follow us.
