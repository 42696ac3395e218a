# Chapter 1 — Hearth. The ark's mind wakes beside a failing star.
# Format: content/README.md ("The story source").

speaker vesper   icon=ui://MainPackage/Icon_AI bar=ui://MainPackage/Bar_AI res=ui://MainPackage/Item_NpcImport
speaker loran    icon=ui://MainPackage/Icon_Loran bar=ui://MainPackage/Bar_Npc res=ui://MainPackage/Item_NpcImport
speaker me       kind=player icon=ui://MainPackage/Icon_Player bar=ui://MainPackage/Bar_Player res=ui://MainPackage/Item_PlayerImport
speaker text     res=ui://MainPackage/Item_TxtContent
speaker choose   res=ui://MainPackage/Item_PlayerChoose
speaker linefeed res=ui://MainPackage/Item_LineFeed

# The opening loop (rows 0-8): the game repeats it until the player taps.
@0 vesper: ……信号。有人在吗？ | ...Signal. Is anyone there?
vesper: 主电容已经空了。我只剩最后一点余温。 | The main capacitors are empty. I am running on the last of my warmth.
vesper: 如果你能听见，请碰一下屏幕中央的光点。 | If you can hear me, touch the point of light in the middle of the screen.
vesper: 每一次触碰，都会给我送来一点能量。 | Every touch sends me a little power.
vesper: 拜托了，碰一下就好。 | Please. One touch is enough.
vesper: 我的读数在下降…… | My readings are falling...
vesper: 电压跌破临界了！ | Voltage below critical!
vesper: 还在吗？我快要听不见自己了。 | Are you still there? I can barely hear myself.
vesper: 系统……重新……启动…… | System... restarting...

@9 wait vesper: 电流！我感觉到了——是你。 | Current! I can feel it. That was you.
vesper: 核心温度回升，意识模块上线。你好，指挥官。 | Core temperature rising, awareness online. Hello, Commander.
vesper: 我是方舟的舰载智能，编号晚星。你可以叫我晚星。 | I am the ark's onboard mind, designation Vesper. You may call me Vesper.
@13 choose
- 晚星？这是哪里？ | Vesper? Where am I? -> @17
- 我睡了多久？ | How long was I asleep? -> @17
- 先说要紧的事。 | Tell me what matters first. -> @17

@17 vesper: 你在炉心星系，我们的母星系。你在冷眠舱里睡了三百一十二年。 | You are in the Hearth system, our home. You slept in the cold vault for three hundred and twelve years.
vesper: 要紧的事是：炉心正在衰老。它的光一年比一年不稳定。 | What matters is this: Hearth is growing old. Its light grows less steady every year.
vesper: 三个世纪前，议会决定建造一艘方舟，把文明带出这个星系。 | Three centuries ago the council decided to build an ark and carry our civilisation out of this system.
vesper: 然后一场日冕风暴烧毁了船坞，船员全部进入冷眠，等待有人能重新点亮它。 | Then a coronal storm burned the docks. The crew went into cold sleep, waiting for someone to light the ark again.
vesper: 那个人就是你。 | That someone is you.
me: 我一个人？ | Just me?
vesper: 还有我，还有沉睡的两万名船员。他们醒来之前，方舟需要电力。 | You, me, and twenty thousand sleepers. Before they wake, the ark needs power.
vesper: 继续触碰光点吧，我会把每一焦耳都记下来。 | Keep touching the light. I will account for every joule.
vesper: 你一直点，能量就会涨得更快；停一会儿，增幅会慢慢回落。 | Tap steadily and the flow climbs faster; pause and the boost slowly fades.
vesper: 我在船坞的残骸里找到了一座还能用的太阳能阵列。 | In the wreck of the docks I found one solar array that still works.
vesper: 左滑到建造页面，用攒下的能量把它展开。 | Swipe to the building page and spend what we have gathered to unfold it.
@35 wait vesper: 等你把第一块太阳能板展开，我们就有了不靠手指的电。 | Once the first solar panel unfolds, we will have power that does not depend on your fingers.
vesper: 太阳能阵列展开了！炉心的光照在板面上，暖洋洋的。 | The solar array is open! Hearth's light is on the panels. It feels warm.
vesper: 现在每一秒都有能量流进来，哪怕你不在。 | Power now flows in every second, even when you are away.
vesper: 我顺便打开了计划页面。方舟的重建需要一项一项地决定。 | I have also opened the plans page. Rebuilding the ark is a series of decisions.
vesper: 第一件事：我想对整个星系做一次扫描，看看还剩下什么。 | First: I want to scan the whole system and see what is left.
@40 wait vesper: 首次扫描已经列进计划了。能量够了就批准它。 | The first scan is on the plans list. Approve it when we can afford it.
vesper: 扫描启动。波束正在穿过内行星带。 | Scan started. The beam is sweeping the inner belt.
vesper: 结果回来了：一颗宜居行星“栖木”，两颗气态巨星，还有船坞的残骸。 | Results: one habitable planet, Perch; two gas giants; and the wreck of the docks.
vesper: 栖木上有生命信号。不是我们的人，是本地的苔原生物。 | There are life signs on Perch. Not our people: native tundra life.
vesper: 它们从来没有离开过地表。它们不知道天上有一艘沉睡的船。 | They have never left the ground. They do not know a sleeping ship hangs above them.
@46 choose
- 它们会有危险吗？ | Are they in danger? -> @50
- 先别管它们，修船要紧。 | Leave them. The ship comes first. -> @54
- 记录下来，以后再说。 | Log it. We will come back to it. -> @59

@50 vesper: 炉心衰老时会先烤焦栖木。它们比我们更危险。 | When Hearth fails, it will scorch Perch first. They are in more danger than we are.
vesper: 可我们能做的，也只有先把自己救活。 | But the only thing we can do right now is keep ourselves alive.
goto @60
@54 vesper: 明白。我把生命信号归档，不再占用算力。 | Understood. I am filing the life signs away and freeing the processors.
vesper: 不过我会记得它们。 | I will remember them, though.
goto @60
@59 vesper: 已记录。档案名：栖木苔原。 | Logged. File name: Perch tundra.
@60 vesper: 现在，谈谈电。一块太阳能板远远不够。 | Now, power. One solar array is nowhere near enough.
vesper: 船坞仓库里还有冷聚变机组的零件，我可以试着拼起来。 | The dock stores still hold parts for cold-fusion generators. I can try to put them together.
vesper: 聚变机组比太阳能板贵，但产出高得多。 | Fusion costs more than solar, but yields far more.
vesper: 你在建造页里应该能看到它了。 | You should see it on the building page now.
loran: ……咳。晚星，你在跟谁说话？ | ...Ahem. Vesper, who are you talking to?
vesper: 洛岚！冷眠舱四号的解冻程序自动完成了？ | Loran! Cold vault four finished thawing on its own?
loran: 似乎是。我是洛岚，方舟的总工程师。或者说，曾经是。 | Seems so. I am Loran, the ark's chief engineer. Or I used to be.
loran: 指挥官，欢迎醒来。这船的每一颗螺丝我都认识。 | Welcome back, Commander. I know every bolt of this ship.
me: 有你在太好了。 | Good to have you.
loran: 别高兴太早。我手边没有一件趁手的工具。 | Don't celebrate yet. I haven't a single working tool.
@87 choose
- 你需要什么？ | What do you need? -> @91
- 晚星能帮你吗？ | Can Vesper help you? -> @95
- 我们先攒够电。 | Let's build up power first. -> @97

@91 loran: 需要手。很多很多手。机器人的手也行。 | Hands. Lots of hands. Robot hands will do.
loran: 仓库里有一批拆解机器人，只要通上电就能干活。 | There's a batch of salvage robots in storage. Give them power and they'll work.
goto @98
@95 vesper: 我可以调度，但我没有身体。 | I can coordinate, but I have no body.
loran: 那就给你找几副身体。仓库里有拆解机器人。 | Then let's find you some bodies. There are salvage robots in storage.
goto @98
@97 loran: 对，电是一切。等电够了，我去唤醒仓库里的机器人。 | Right, power comes first. Once we have enough, I'll wake the robots in storage.
@98 vesper: 机器人集群需要稳定的供电。我建议先多造几台聚变机组。 | A robot cluster needs steady power. I suggest a few more fusion generators first.
loran: 听她的。她算账从来不出错。 | Listen to her. Her sums are never wrong.
vesper: 我把库存清点完了：四百台拆解机器人，保存完好。 | I've finished the inventory: four hundred salvage robots, well preserved.
loran: 好。等你造好一台聚变机组，我就把机器人集群挂上建造列表。 | Good. Once you've built a fusion generator, I'll put the robot cluster on the building list.
@121 loran: 机器人集群的图纸我已经翻出来了。 | I've dug out the plans for the robot cluster.
loran: 指挥官，批准第一批机器人上线吧。 | Commander, let's bring the first robots online.
@123 wait loran: 机器人集群已经可以建造了，我等你的命令。 | The robot cluster can be built. I await your order.
loran: 它们动起来了！看它们爬过船壳的样子。 | They're moving! Look at them crawling over the hull.
vesper: 警告：机器人外壳老化，炉心的辐射会烧坏它们的电路。 | Warning: the robots' shells are old. Hearth's radiation will burn out their circuits.
loran: 意思是，没有防护的话，它们过不了多久就会自毁。 | Meaning without shielding they'll fry themselves before long.
@140 vesper*: 我整理了一份关于炉心辐射的简报。 | I have put together a brief on Hearth's radiation.
text: 炉心进入晚年后，日冕物质抛射的频率增加了四倍。高能粒子会击穿老旧芯片的绝缘层，让机器人在四十秒内失去控制并自毁。防辐射遮罩可以把这个概率降到零。 | Since Hearth entered old age, its coronal ejections have become four times as frequent. High-energy particles punch through the insulation of old chips; an unshielded robot loses control and self-destructs within forty seconds. A radiation mask brings that risk down to zero.
vesper: 我把防辐射遮罩列进了计划。 | I have added the radiation mask to the plans.
loran: 不装遮罩也能造机器人，只是它们活不长。 | You can build robots without the mask. They just won't last.
@146 vesper: 防辐射遮罩已经可以批准了。 | The radiation mask is ready for approval.
loran: 说起来，指挥官，你还记得自己为什么被选中吗？ | Say, Commander, do you remember why you were chosen?
@148 choose
- 不记得了。 | I don't remember. -> @152
- 因为我最后一个睡着？ | Because I was the last to fall asleep? -> @154
- 这重要吗？ | Does it matter? -> @156

@152 loran: 冷眠会偷走一部分记忆。没关系，会慢慢回来的。 | Cold sleep steals memories. Don't worry, they come back.
goto @157
@154 loran: 哈，差不多。你是最后一个签字的人。 | Ha, close. You were the last to sign.
goto @157
@156 loran: 不重要。重要的是你醒了。 | It doesn't. What matters is you woke up.
@157 vesper: 议会把方舟的指挥权交给了“第一个醒来并愿意点亮它的人”。 | The council gave command of the ark to "the first to wake who is willing to light it".
vesper: 那就是你。 | That is you.
loran: 所以别指望我替你拿主意。 | So don't expect me to decide for you.
vesper: 冷聚变机组运转良好。能量曲线第一次变成了上扬的。 | The cold-fusion generators are running well. For the first time the power curve points upward.
loran: 我去看看主推进器。三百年没动过，估计锈死了。 | I'm off to look at the main drive. Three hundred years idle, it's probably rusted solid.
---
loran: 坏消息和好消息。 | Bad news and good news.
@178 loran: 坏消息：推进器确实锈死了。 | The bad news: the drive is rusted solid.
loran: 好消息：反正它也推不动这艘船。 | The good news: it could never have moved this ship anyway.
@180 choose
- 那方舟靠什么离开？ | Then how does the ark leave? -> @184
- 你在开玩笑吗？ | Are you joking? -> @186
- 说重点，洛岚。 | Get to the point, Loran. -> @189

@184 loran: 靠炉心本身。 | On Hearth itself.
goto @190
@186 loran: 我从不拿推进器开玩笑。方舟要靠炉心本身离开。 | I never joke about drives. The ark leaves on Hearth itself.
goto @190
@189 loran: 重点是：方舟要靠炉心本身离开。 | The point: the ark leaves on Hearth itself.
@190 vesper: 原始设计是这样的：在炉心周围建一圈星环，把恒星的能量汇聚成一次跃迁。 | The original design: build a star ring around Hearth and gather the star's energy into a single jump.
loran: 星环由中继点、反应堆和骨架三部分组成。每一部分都要按数量建齐。 | The ring has three parts: relay points, reactors and frames. Each must be built to count.
vesper: 这是一项庞大的工程。但我们有时间，只要炉心再撑几年。 | It is a vast undertaking. But we have time, as long as Hearth holds for a few more years.
loran: 指挥官，你觉得我们能做到吗？ | Commander, do you think we can do it?
@202 choose
- 我们必须做到。 | We have to. -> @206
- 一步一步来。 | One step at a time. -> @207
- 问晚星。 | Ask Vesper. -> @208

@206 loran: 好，就是这股劲。 | That's the spirit.
goto @209
@207 loran: 工程师最爱听这句话。 | An engineer's favourite words.
goto @209
@208 vesper: 按当前的产能，成功率是百分之百——只是时间问题。 | At present output, the odds are one hundred percent. It is only a matter of time.
@209 loran: 第一步：造星环中继点。它会把各处的能量导向同一个焦点。 | Step one: build star ring relay points. They steer energy from everywhere toward a single focus.
vesper: 中继点已经出现在建造列表里了。 | The relay points are on the building list now.
loran: 中继点造好之后，再来造反应堆。 | Once the relay points are up, we build reactors.
loran: 反应堆很贵。攒电的时候，中继点也可以多造几座，它们不会白费。 | Reactors are dear. While you save, a few more relay points won't go to waste.
vesper: 我趁这段时间把炉心的耀斑周期算出来了：每四十一分钟一次，不会打断我们。 | I used the time to work out Hearth's flare cycle: one every forty-one minutes. It will not interrupt us.
loran: 她连太阳打喷嚏都要算。 | She even times the sun's sneezes.
@229 wait vesper: 星环反应堆需要至少一座才能开始蓄能。 | The ring needs at least one reactor before it can start storing energy.
@230 vesper: 第一座反应堆点火了！ | The first reactor is lit!
loran: 漂亮。它在炉心的光里像一颗小太阳。 | Beautiful. In Hearth's light it looks like a little sun.
vesper: 指挥官，我监测到栖木方向有异常的电磁脉冲。 | Commander, I am picking up odd electromagnetic pulses from the direction of Perch.
loran: 苔原生物不会发电。 | Tundra moss doesn't make electricity.
@237 vesper*: 我做了一份脉冲分析。 | I have analysed the pulses.
text: 脉冲周期为十一点三秒，与栖木的自转无关。信号源位于北极冰盖下方四公里处，功率极低，但非常规律——像心跳，或者像某种古老的信标。目前无法判断它是自然现象还是人造装置。 | The pulses repeat every 11.3 seconds, unrelated to Perch's rotation. The source lies four kilometres under the north polar cap. The power is tiny but perfectly regular, like a heartbeat, or an old beacon. Whether it is natural or made, we cannot yet tell.
loran: 我想派一架侦察机去看看。 | I'd like to send a scout to take a look.
vesper: 侦察机需要标准侦战模块。我把它列进计划了。 | A scout needs the standard recon module. I have put it on the plans list.
@241 wait vesper: 批准标准侦战模块I，我们就能派出侦察机。 | Approve Standard Recon Module I and we can send a scout.
loran: 模块装好了。侦察机离港！ | Module fitted. Scout away!
vesper: 侦察机需要一套导航阵列才能穿过栖木的电离层。 | The scout needs a navigation array to get through Perch's ionosphere.
@244 wait vesper: 深空导航阵列已列入计划。 | The deep-space navigation array is on the plans list.
vesper: 导航阵列上线，侦察机已进入栖木大气层。 | Navigation array online. The scout has entered Perch's atmosphere.
loran: 画面传回来了……那是什么？ | Pictures coming in... what is that?
vesper: 冰盖下有一座结构体。非常古老，比我们的文明还老。 | There is a structure under the ice. Very old. Older than our civilisation.
loran: 不可能。我们是这个星系里第一个会造东西的物种。 | Impossible. We're the first species in this system to build anything.
vesper: 数据不会说谎。结构体表面有刻痕，排列方式和星环图纸惊人地相似。 | The data does not lie. There are carvings on its surface, laid out remarkably like our ring plans.
loran: 有人在我们之前，试过同样的事。 | Someone tried the same thing before us.
vesper: 而且失败了。 | And failed.
---
loran: 指挥官……苔原生物聚集在结构体周围。它们好像在守护它。 | Commander... the tundra moss has gathered around the structure. It looks like it's guarding it.
vesper: 苔原生物体内储存着大量生物电。如果收集起来，足够星环运转很久。 | The moss stores enormous bioelectric charge. Collected, it could run the ring for a long time.
loran: 你是说……把它们收割掉？ | You mean... harvest them?
@276 choose
- 它们是生命，不是电池。 | They're alive, not batteries. -> @280
- 先弄清楚结构体是什么。 | First find out what the structure is. -> @287
- 我们需要那些能量。 | We need that energy. -> @294

@280 vesper: 我理解。我会把这当作你的原则记下来。 | I understand. I will record it as your principle.
loran: 有原则的指挥官。麻烦，但我喜欢。 | A commander with principles. Trouble, but I like it.
vesper: 那么只剩一条路：和它们共生，让星环与苔原的生物电同步。 | Then one path remains: live alongside them and tune the ring to the moss's own current.
loran: 那会慢得多。 | That'll be a lot slower.
vesper: 慢，但不会有人死。 | Slower, but no one dies.
vesper: 指挥官……苔原的脉冲变了。它在你说完那句话以后，第一次换了节奏。 | Commander... the moss's pulse has changed. For the first time, right after you spoke, it changed its rhythm.
goto @303
@287 vesper: 好。侦察机正在靠近刻痕。 | Very well. The scout is closing in on the carvings.
vesper: 刻痕的意思大致是：“光会熄灭。带上你能带的。” | The carvings say, roughly: "The light goes out. Take what you can carry."
loran: 给后来者的留言。 | A note for whoever came next.
vesper: 结构体下方还有一个空的船坞。他们的方舟，已经走了。 | Under the structure is an empty dock. Their ark is gone.
loran: 那苔原生物呢？它们是被留下的？ | And the moss? It was left behind?
vesper: 或者，它们就是被带不走的那部分。 | Or it is what could not be carried.
goto @300
@294 loran: ……你确定？ | ...You're sure?
vesper: 收割需要十分钟，共生需要一个小时。两种方案我都会准备好。 | Harvesting takes ten minutes; symbiosis takes an hour. I will prepare both.
vesper: 最终由你决定，指挥官。 | The final call is yours, Commander.
@300 loran: 不管选哪条路，星环都得先造完整。 | Whichever way we go, the ring has to be finished first.
vesper: 星环骨架是最后一个部件。它会把中继点和反应堆连成一个整体。 | The ring frame is the last component. It binds relay points and reactors into a whole.
loran: 骨架需要大量合金。我建议先建一座轨道冶炼厂。 | Frames take a lot of alloy. I suggest an orbital smelter first.
goto @312
@303 vesper: 我把星环的频率调低了一点，试着回应它。 | I have lowered the ring's frequency a little, trying to answer it.
loran: 它……回答了？ | It... answered?
vesper: 十一点三秒，变成了十一点三秒加一拍。像在说：“听见了。” | Eleven point three seconds became eleven point three and one beat. As if to say: "Heard."
loran: 三百年了，第一次有东西回答我们。 | Three hundred years, and the first thing that ever answered us.
vesper: 我会把这一拍存下来。刻痕说“带上你能带的”，我想，这一拍也算。 | I will keep that beat. The carving says "take what you can carry". I think this counts.
me: 带上它。 | Bring it along.
vesper: 已保存。档案名：第一次回答。 | Saved. File name: the first answer.
goto @300
@312 wait vesper: 轨道冶炼厂已列入计划。 | The orbital smelter is on the plans list.
loran: 冶炼厂开工了。第一炉合金出来了，亮得刺眼。 | The smelter's running. First batch of alloy is out, blinding bright.
@314 vesper: 我把日志页面和星际信息打开了，方舟的每一步都会记下来。 | I have opened the log pages and the star data. Every step of the ark goes on record.
vesper: 星环骨架现在可以建造了。 | The ring frame can be built now.
@316 wait loran: 第一根骨架一搭起来，整个星环就有形状了。 | Once the first frame goes up, the whole ring takes shape.
loran: 看！星环的轮廓出来了！ | Look! The outline of the ring!
vesper: 从栖木上看，炉心现在戴着一圈细细的光环。 | Seen from Perch, Hearth now wears a thin halo.
loran: 苔原生物会看见吗？ | Will the moss see it?
@320 vesper: 它们没有眼睛。但它们的脉冲变快了。 | They have no eyes. But their pulses have quickened.
@321 vesper*: 星环完工还需要的数量，我列了一张表。 | I have listed what the ring still needs.
text: 中继点、反应堆、骨架三项都要达到设计数量，星环才能闭合。闭合之后，星环会把炉心的光压缩成一道跃迁通道。每一项的进度都显示在建造页里。 | Relay points, reactors and frames must each reach their design count before the ring can close. Once closed, it compresses Hearth's light into a jump corridor. Each part's progress shows on the building page.
loran: 我们离那一天不远了。 | We're not far off.
vesper: 我会在每一项达标时通知你。 | I will tell you as each part reaches its count.
loran: 指挥官，建完就叫我。我去给骨架焊最后几道缝。 | Call me when it's done, Commander. I'll go weld the last seams.
---
@329 wait vesper: 星环三项全部达标前，跃迁通道无法闭合。 | The jump corridor cannot close until all three parts reach their count.
@330 vesper: 全部达标！星环闭合了。 | All three at count! The ring is closed.
@331 wait vesper: 要启动星环，还需要一台星环启动器。 | To start the ring we still need a ring starter.
loran: 启动器装好了。整个星环在嗡嗡作响。 | Starter installed. The whole ring is humming.
vesper: 能量缓存已满百分之八十。剩下的，看你怎么决定苔原的事。 | Energy buffers at eighty percent. The rest depends on what you decide about the moss.
loran: 跃迁需要一次性的巨大能量。仅靠星环，还差一截。 | A jump needs one enormous burst. The ring alone falls short.
@335 vesper: 我把两种方案都写进了日志。 | I have written both options into the log.
vesper: 收割：十分钟，得到全部能量，苔原将不复存在。共生：一小时，星环与苔原同频，苔原会活下来。 | Harvest: ten minutes, all the energy, and no more moss. Symbiosis: one hour, the ring in tune with the moss, and the moss lives.
@337 wait vesper: 两个方案都在计划页上了。 | Both options are on the plans page.
loran: 我想说一句——不管你选哪个，我都跟着你。 | Just so you know: whichever you choose, I'm with you.
vesper: 另外，我在结构体里找到了一件东西，值得单独保存。 | Also, I found something in the structure worth keeping on its own.
@341 vesper: 古代信标的核心。我把回收它列成了一项计划。 | The core of the ancient beacon. I have listed its recovery as a plan.
loran: 带上它吧。那是前人留给我们的。 | Take it. It's what they left for us.
vesper: 方舟已经准备好了，只等你一句话。 | The ark is ready. It waits on your word.
loran: 收割还是共生，指挥官？ | Harvest or symbiosis, Commander?
@345 stop vesper: 请在计划页做出选择。 | Please make your choice on the plans page.

# The harvest (plan 7 jumps here).
@346 vesper: 收割程序启动。星环开始从苔原抽取生物电。 | Harvest started. The ring is drawing the moss's current.
loran: ……脉冲在减弱。 | ...The pulses are fading.
vesper: 十分钟后完成。我会一直记录。 | Ten minutes to completion. I am recording all of it.
loran: 我不看了。告诉我结束了就行。 | I'm not watching. Just tell me when it's over.
vesper: 指挥官，最后一组脉冲的节律，和刻痕上的文字是同一种编码。 | Commander, the last pulses carry the same code as the carvings.
vesper: 它们在重复那句话：“光会熄灭。带上你能带的。” | They are repeating it: "The light goes out. Take what you can carry."
loran: 所以我们带上了它们。以能量的形式。 | So we're carrying them. As energy.
vesper: 还有一件事：收割的能量波被星系外的什么东西接收到了。它没有回答，只是记了下来。 | One more thing: something outside the system picked up the harvest's energy wave. It did not answer. It only took note.
@358 wait vesper: 收割进行中，请稍候。 | Harvest in progress. Please wait.
@359 vesper: 收割完成。能量缓存已满，跃迁坐标锁定在最近的恒星：琉璃星。 | Harvest complete. Buffers full; the jump is locked on the nearest star, Glasswater.
loran: 我在星图上标出来了。一束很淡的光。 | I've marked it on the star map. A very faint light.
vesper: 启动曲速航行需要最后一项批准。 | Starting the warp needs one last approval.
@362 wait vesper: 一号曲速航行已列入计划。 | Warp One is on the plans list.
goto @398

# Symbiosis (plan 8 jumps here).
@363 vesper: 共生程序启动。我正在把星环的频率调到苔原的脉冲上。 | Symbiosis started. I am tuning the ring to the moss's pulse.
loran: 它们……在回应？ | They're... answering?
vesper: 是的。每十一点三秒一次，星环和苔原一起跳动。 | Yes. Every 11.3 seconds the ring and the moss beat together.
loran: 真好看。像整个星系在呼吸。 | Beautiful. Like the whole system is breathing.
vesper: 一小时后，苔原会把多余的生物电交给星环，自己也会长得更旺。 | In an hour the moss will hand its surplus to the ring and grow stronger for it.
loran: 我们不拿走它们的命，只借一点光。 | We don't take their lives. We borrow a little light.
vesper: 刻痕的意思，我现在懂得更多了。“带上你能带的”——不一定要带走一切。 | I understand the carvings better now. "Take what you can carry" does not mean take everything.
vesper: 共生要一个小时。你不必守着，完成时我会通知你。 | The symbiosis takes an hour. You need not keep watch; I will let you know when it is done.
loran: 想干点什么的话，建造页上还有地方。多出来的电，以后的每一颗星都用得上。 | If you want something to do, there's room on the building page. Spare power will come in handy at every star to come.
@386 wait vesper: 共生进行中。苔原的脉冲越来越强。 | Symbiosis in progress. The moss pulses stronger and stronger.
@387 vesper: 共生完成。苔原把能量交给了星环，然后安静下来，像在送行。 | Symbiosis complete. The moss gave its energy to the ring, then went quiet, as if seeing us off.
loran: 跃迁坐标锁定了：琉璃星。 | Jump coordinates locked: Glasswater.
vesper: 启动曲速航行需要最后一项批准。 | Starting the warp needs one last approval.
@390 wait vesper: 一号曲速航行已列入计划。 | Warp One is on the plans list.
goto @398

@398 vesper: 全体注意：方舟进入曲速。炉心，再见了。 | All hands: the ark is entering warp. Farewell, Hearth.
@399 wait loran: 抓稳了！ | Hold on!
