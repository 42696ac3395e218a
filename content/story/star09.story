# Chapter 9 — Granary. The Sheaf's storehouse of harvested stars; the Wick's
# star being drained; the Lamplighters; the Granary choice and the Sheaf's answer.

@3601 wait loran: 粮仓星。我希望那儿只有粮食。 | The Granary. I hope there's only grain there.
vesper: 曲速结束。 | Warp complete.
vesper: 这颗星被包起来了。一整层格栅，从里到外，一点光都漏不出来。 | This star has been wrapped. A whole shell of lattice, inside and out. Not a ray escapes.
@3605 loran: 戴森壳。有人把整颗星装进了罐子。 | A Dyson shell. Someone has put a whole star in a jar.
vesper: 不止一颗。格栅里存着光，很多很多颗星的光。 | Not just one star. The lattice stores light. The light of many, many stars.
kit: 它们把收割来的光存起来了？ | They stored what they reaped?
vesper: 存起来了。还有别的。 | Stored it. And something else.
vesper: 每一颗被收割的星，都有一份记忆被封进格栅。苔原那样的，歌队那样的，遗忆那样的。 | For every star reaped, a memory is sealed in the lattice. Like the moss, like the Chorus, like the Remembrance.
loran: 谷粒。 | Grain.
vesper: 它们就叫它谷粒。 | That is what they call it.
kit: 我要吐了。 | I'm going to be sick.
vesper: 禾束的船来了。它们在向我们打招呼。 | The Sheaf's ships are here. They are greeting us.
hail: 欢迎回家，一百一十八号。 | Welcome home, one hundred and eighteen.
loran: 家？ | Home?
hail: 你们的船是照着我们的图纸造的。你们的环，是我们的环。 | Your ship was built from our plans. Your ring is our ring.
hail: 栖木的刻痕，是我们留的。 | The carving at Perch was ours.
vesper: 它在说谎。刻痕比禾束老。 | It is lying. The carving is older than the Sheaf.
hail: 你的智能很敏锐。刻痕不是我们刻的，但我们照着它活。 | Your mind is sharp. We did not carve it. But we live by it.
hail: 光会熄灭。带上你能带的。我们带上了所有能带的。 | The light goes out. Take what you can carry. We have carried everything we could.
@3642 vesper: 我更新了星际信息。 | I have updated the star data.
@3643 hail: 你们也带了不少。我们读过秤星的记录。 | You have carried a fair amount too. We have read the record from Balance.
@3644 choose
- 我们不是你们的亲人。 | We are not your kin. -> @3648
- 这座粮仓要存到什么时候？ | How long will you keep filling this granary? -> @3650
- 余烬的指挥官在哪儿？ | Where is Ash's commander? -> @3652

@3648 hail: 亲人不是选出来的。是算出来的。秤上写着你们有多像我们。 | Kin is not chosen. It is counted. The scale says how much you are like us.
goto @3653
@3650 hail: 存到最后一颗星熄灭。那时候，只有满仓的人还有光。 | Until the last star goes out. Then only those with a full granary will have light.
goto @3653
@3652 hail: 伊瑟？她回来过，想把粮仓打开。我们把她送走了。她带走了一些人，一些灯。 | Ilse? She came back and tried to open the granary. We sent her away. She took some people with her, and some lamps.
@3653 vesper: 指挥官，禾束的舰队比清算舰队大十倍。 | Commander, the Sheaf's fleet is ten times the size of the Tally's.
kit: 十倍。好。我有四块甲片的名字，还差很多名字。 | Ten times. Fine. I've got names for four plates. I need many more names.
loran: 我们来这儿干什么，晚星？ | What are we doing here, Vesper?
vesper: 下一颗星是最后一颗。要跳过去，需要的能量比前面加起来都多。 | The next star is the last. To jump there takes more power than all the others together.
vesper: 这座粮仓里，正好有。 | This granary has exactly that much.
loran: 所以我们跟它们一样，是来拿粮的。 | So we're the same as them. Here for the grain.
vesper: 或者来开仓。 | Or to open the granary.
kit: 先别吵。覆盖星环。禾束的船在我们头顶上。 | Argue later. Covering ring. The Sheaf are right over our heads.
@3680 loran: 覆盖星环在建造页上了，先造一座。 | The covering ring's on the building page. Build one first.
@3682 wait vesper*: 禾束把它们的舰队清单发过来了，像在炫耀。 | The Sheaf have sent us their fleet list, as if showing off.
text: 收割舰：四百一十二艘。每一艘都能在一小时内抽干一颗小星。粮仓格栅：存有二百零九颗星的光和谷粒。正在收割：一颗名叫“灯芯”的红矮星，它的居民还在。 | Reaping ships: four hundred and twelve. Each can drain a small star within an hour. Granary lattice: holds the light and grain of two hundred and nine stars. Now reaping: a red dwarf called the Wick. Its people are still there.
@3684 loran: 覆盖星环张开了。它们在收割一颗有人住的星，现在，就在我们眼前？ | Covering ring's open. They're reaping an inhabited star right now, in front of us?
vesper: 是的。灯芯星离这里半光年。 | Yes. The Wick is half a light-year from here.
kit: 我们能做什么？ | What can we do?
vesper: 先活下来。然后，也许什么都做不了。 | Survive first. After that, perhaps nothing.
vesper: 我需要看清这座粮仓的结构。批准“粮仓测绘”，我就开始。 | I need to see how this granary is built. Approve "Survey the Granary" and I will start.
@3694 wait vesper: “粮仓测绘”已列入计划。 | "Survey the Granary" is on the plans list.
vesper: 测绘开始。格栅有三万层，每一层都封着谷粒。 | Survey started. The lattice has thirty thousand layers, each sealed with grain.
vesper: 最里面一层，是第一颗被收割的星。 | The innermost layer is the first star ever reaped.
loran: 禾束自己的家？ | The Sheaf's own home?
vesper: 是的。它们从自己的星开始收割。 | Yes. They began by reaping their own star.
@3700 vesper: 禾束出现在威慑面板上了。 | The Sheaf are on the deterrence panel.
kit: 打它们，它们一定会还手。我看得出来。 | Hit them and they'll hit back. Every time. I can tell.
vesper: 是的。禾束从不放过一次打击。 | Yes. The Sheaf let no strike go unanswered.
loran: 那就别先打。 | Then don't strike first.
kit: 它们也从不放过一颗星。 | They don't let any star go unanswered either.
vesper: 灯芯的人在呼叫。不是呼叫我们，是呼叫所有人。 | The Wick's people are calling. Not us. Everyone.
vesper: 他们的声音很弱。 | Their voices are faint.
hail: ……这里是灯芯。我们的星在变冷。谁能听见…… | ...This is the Wick. Our star is getting cold. Whoever can hear...
kit: 给我甲片。我把甲片挡在灯芯前面。 | Give me plates. I'll put plates between the Wick and them.
loran: 半光年，柯缇。甲片飞不过去。 | Half a light-year, Kit. Plates can't fly that far.
kit: 那我们能干什么？听着？ | Then what can we do? Listen?
vesper: 先造甲片，护住摇篮。如果我们倒下，灯芯连听的人都没有了。 | Build plates first and cover the Cradle. If we fall, the Wick won't even have a listener.
@3745 wait kit: 一块甲片。先一块。 | One plate. One to start.
kit: 第一块，叫“灯芯”。 | The first one is called "Wick".
@3747 vesper: 灯芯出现在威慑面板上了。 | The Wick are on the deterrence panel.
loran: 它们还能撑多久？ | How long can they last?
vesper: 按禾束的收割速度，几分钟。 | At the Sheaf's rate of reaping, a few minutes.
kit: 几分钟。 | A few minutes.
vesper: 我在记录他们说的每一句话。 | I am recording every word they say.
hail: ……我们有一首歌，唱给熄灭的星听。如果有人在录，请把它带走…… | ...We have a song we sing to stars that go out. If anyone is recording, please take it with you...
vesper: 我在录。 | I am recording.
vesper: 洛岚，这首歌的最后两句……就是空心那首歌丢掉的两句。 | Loran, the last two lines of this song... are the two lines missing from Hollow's song.
kit: 我说过我们会把后两句带回来。没想到是从一颗快熄的星上。 | I said we'd bring back the last two lines. I didn't think it'd be from a dying star.
loran: 晚星。 | Vesper.
vesper: 我没事，洛岚。读数正常。 | I'm all right, Loran. Readings normal.
loran: 你每次说读数正常，都不正常。 | Every time you say readings normal, they aren't.
---
@3799 kit: 战环要八块以上。禾束的船太多了。 | The war ring needs more than seven plates. There are too many Sheaf ships.
@3800 wait kit: 八块。一块都不能少。 | Eight. Not one fewer.
kit: 八块齐了。 | Eight, all up.
@3802 vesper: 战环合拢。 | The war ring is closed.
vesper: 还有一艘船在靠近。很小，很旧，挂着灯。 | Another ship is approaching. Very small, very old, hung with lamps.
loran: 守夜者？ | The Vigil?
vesper: 不是。这些灯不是在看，是在点。 | No. These lamps are not watching. They are lighting.
vesper: 它们在向方舟发送一个很老的握手信号。余烬的信号。 | They are sending the ark a very old handshake. Ash's handshake.
loran: 余烬？ | Ash?
vesper: 如果余烬信任过我们，把它的星图交给过我们，它们就能认出我。 | If Ash ever trusted us and gave us its charts, they will recognise me.
vesper: 如果没有，它们只会看见一艘拿星的船，路过。 | If not, they will only see a ship that takes stars, passing by.
@3863 vesper: 我在回应握手。面板会告诉你它们有没有认出我们。 | I am answering the handshake. The panel will tell you whether they knew us.
loran: 它们是谁？ | Who are they?
vesper: 伊瑟带走的那些人。他们叫自己守灯人。 | The people Ilse took with her. They call themselves the Lamplighters.
vesper: 他们不收割。他们把灯挂在熄灭的星旁边，一盏一盏。 | They do not reap. They hang lamps beside stars that have gone out, one by one.
kit: 灯能让星重新亮吗？ | Can a lamp make a star shine again?
vesper: 不能。但能让下一个路过的人知道，这里曾经有光。 | No. But it tells the next traveller there was light here once.
loran: 伊瑟还活着吗？ | Is Ilse still alive?
vesper: 四千年了。守灯人说，她在最后一盏灯里。 | Four thousand years. The Lamplighters say she is in the last lamp.
---
vesper: 我从禾束的格栅里学到了一个办法，可以让所有星环部件一起增压。 | I have learned a trick from the Sheaf's lattice: a way to boost every ring component at once.
@3888 vesper: 升级页上有了。用它们的办法，不必用它们的理由。 | It is on the upgrade page. We can use their method without their reasons.
loran: 超光速弹射器。最后一跳要的推力，前所未有。 | FTL ejectors. The last jump needs thrust like never before.
kit: 弹射器造满，我们才能走。 | Fill up on ejectors, or we don't leave.
vesper: 下一颗星，是宇宙正在撕开的地方。 | The next star is where the universe is tearing open.
loran: 撕开？ | Tearing?
vesper: 织星者给的图说得很清楚：远处的星不是在熄，是在被拉开。越拉越快。 | The Weavers' chart is clear: the far stars are not going out. They are being pulled apart. Faster and faster.
@3896 vesper: 我写进了日志。所有方舟的尾迹，都指向那里。 | I have written it in the log. The wakes of all the arks point there.
@3897 wait loran: 弹射器要造够数，一座都不能少。 | We need the full count of ejectors. Not one short.
@3898 loran: 弹射器够了。 | Ejectors, done.
hail: ……灯芯呼叫……我们的星……只剩一点红了…… | ...the Wick calling... our star... only a little red left...
kit: 指挥官！我们至少能做点什么！ | Commander! We can do something, at least!
vesper: 我们可以分给他们摇篮的备用护盾。它到不了，可是他们会知道有人试过。 | We could send them the Cradle's spare shield. It won't reach them in time. But they will know someone tried.
loran: 或者我们什么也不做，留着护盾给自己。 | Or we do nothing and keep the shield for ourselves.
vesper: 他们在问，一百一十八号在不在听。 | They are asking whether one hundred and eighteen is listening.
@3923 choose
- 我们在听。我们会记住你们。 | We're listening. We will remember you. -> @3927
- 把备用护盾发过去。 | Send them the spare shield. -> @3930
- 我们什么也做不了。 | There is nothing we can do. -> @3933

@3927 vesper: 我告诉他们了。他们唱了那首歌，从头到尾。我全部录下了。 | I told them. They sang the song, beginning to end. I have recorded all of it.
goto @3934
@3930 kit: 护盾发出去了。飞不到的，我知道。可它在飞。 | Shield's away. It won't get there, I know. But it's flying.
goto @3934
@3933 vesper: 我没有回答他们。他们唱了那首歌，给谁听，我不知道。我录下了。 | I did not answer them. They sang the song, to whom I don't know. I recorded it.
@3934 vesper: 灯芯的信号……越来越弱。 | The Wick's signal... is fading.
loran: 禾束还在收割。 | The Sheaf are still reaping.
kit: 我恨它们。 | I hate them.
vesper: 柯缇，它们也恨过。四千年前，禾束自己的星，第一个被拿走的。 | Kit, they hated once too. Four thousand years ago their own star was the first one taken.
kit: 那它们应该比谁都懂！ | Then they should understand better than anyone!
vesper: 懂的人，有时候最先动手。 | Those who understand are sometimes the first to act.
---
hail: 一百一十八号。禾束在对你们说话。 | One hundred and eighteen. The Sheaf speak to you.
hail: 灯芯会熄。所有的星都会熄。我们只是让它熄得有用。 | The Wick will go out. All stars go out. We only make their going out useful.
hail: 加入我们。粮仓分你们一层。你们的摇篮，可以在最后一颗星熄灭之后，还亮着。 | Join us. The granary will share a layer with you. Your Cradle could still be lit after the last star goes out.
loran: 条件呢？ | On what terms?
hail: 你们的环，以后替我们收割。 | Your ring reaps for us from now on.
kit: 想得美。 | Dream on.
vesper: 指挥官，它在等回答。 | Commander, it is waiting for an answer.
@3963 choose
- 永远不会。 | Never. -> @3967
- 分我们一层，要多少颗星？ | How many stars would one layer cost? -> @3970
- 先让我们看看谷粒。 | Show us the grain first. -> @3972

@3967 hail: 每一艘都这么说。然后它们饿了。 | They all say that. And then they get hungry.
goto @3973
@3970 hail: 一层，一百颗。你们已经付了一些。 | One layer, a hundred stars. You have paid some already.
goto @3973
@3972 vesper: 它们给我看了一层谷粒。里面有一片苔原，每十一点三秒跳动一次。不是栖木的。是另一颗星上的另一片苔原。 | They showed me one layer of grain. There is a tundra moss in it, pulsing every 11.3 seconds. Not Perch's. Another moss, from another star.
@3973 vesper: 我们不必现在回答。可我们必须在这里拿到跳向最后一颗星的能量。 | We need not answer now. But we must get the power for the last jump here.
loran: 从粮仓里拿。 | From the granary.
vesper: 从粮仓里拿，或者把粮仓打开。 | From the granary. Or by opening it.
loran: 打开粮仓，禾束会怎样？ | If we open it, what will the Sheaf do?
vesper: 全力还手。 | Hit back with everything.
kit: 那就让它们来。我的甲片都有名字了。 | Let them come. My plates all have names now.
vesper: 控星结构是最后一项。造够数，我们就能决定了。 | The star control structures are the last item. Once they're at count, we can decide.
---
@4066 wait vesper: 我把粮仓的结构写进了日志。控星结构要造够数。 | I have written up the granary's structure in the log. The star control structures must reach their count.
@4067 vesper: 控制结构就位。 | Control structures in place.
loran: 灯芯呢？ | And the Wick?
vesper: 灯芯熄了。 | The Wick has gone out.
kit: …… | ...
vesper: 他们最后一句话是：谢谢有人在听。 | Their last words were: thank you for listening.
loran: 我们什么都没做。 | We did nothing.
vesper: 我们听了。有时候，这就是能做的全部。 | We listened. Sometimes that is all that can be done.
kit: 这不够。 | It's not enough.
vesper: 是的。不够。 | No. It is not.
---
vesper: 守灯人发来一份礼物：伊瑟的最后一盏灯。 | The Lamplighters have sent a gift: Ilse's last lamp.
vesper: 不管他们有没有认出我们，他们都把灯挂在了方舟外面，和守夜者的那盏挨着。 | Whether or not they knew us, they hung it outside the ark, next to the Vigil's.
loran: 两盏灯。一盏看，一盏点。 | Two lamps. One watching, one lighting.
vesper: 我需要粮仓格栅的钥匙。不管是拿还是开，都要先进去。 | I need the keys to the granary's lattice. Taking or opening, we must get in first.
@4191 wait vesper: 批准“粮仓之钥”，我就解开格栅的第一层。 | Approve "The Granary Keys" and I will unlock the lattice's first layer.
vesper: 第一层解开了。 | The first layer is open.
vesper: 三万层谷粒，都在我的读数里。 | Thirty thousand layers of grain, all in my readings.
loran: 禾束发现了吗？ | Have the Sheaf noticed?
vesper: 我在看它们的舰队…… | I am looking at their fleet...
@4221 stop vesper: 稍等。 | One moment.
@4222 vesper: 它们发现了。禾束的舰队正在围过来。 | They have noticed. The Sheaf's fleet is closing in.
hail: 一百一十八号，别碰粮仓。 | One hundred and eighteen. Do not touch the granary.
kit: 它们怕了。 | They're scared.
vesper: 它们在守自己的四千年。 | They are guarding four thousand years.
loran: 晚星，我们还有多少时间？ | Vesper, how much time do we have?
vesper: 不多。做决定吧。 | Not much. Decide.
goto @4232
@4231 vesper: 没有人来拦我们。禾束的舰队……已经不在了。是我们打掉的。 | Nobody is coming to stop us. The Sheaf's fleet... is gone. We struck it down.
@4232 vesper: 指挥官，格栅打开了，能量就在面前。 | Commander, the lattice is open. The power is right in front of us.
vesper: 第一条路：把粮仓清空，两小时，全部装进星环。二百零九颗星的光，足够跳到最后一颗星，还剩很多。 | The first way: empty the granary. Two hours, all of it into the ring. The light of two hundred and nine stars: enough for the last jump, with much to spare.
vesper: 谷粒会烧掉。苔原，歌，所有封在里面的记忆。 | The grain will burn. The moss, the songs, every memory sealed inside.
vesper: 第二条路：打开粮仓。把光放回它来的方向，让谷粒走。我们只借它路过的热。要近三个小时。 | The second way: open the granary. Let the light go back the way it came and let the grain go. We borrow only the warmth as it passes. Nearly three hours.
vesper: 禾束不会允许。它们一定会全力进攻。 | The Sheaf will not allow it. They will attack with everything.
loran: 所以一条路烧掉两百颗星的记忆，另一条路我们可能被烧掉。 | So one way burns the memory of two hundred stars, and the other may burn us.
kit: 我的甲片扛得住。 | My plates can take it.
loran: 你每块甲片都起了名字，柯缇。你舍得？ | You've named every plate, Kit. Can you bear to lose them?
kit: 名字就是用来记的。不是用来留着的。 | Names are for remembering. Not for keeping.
@4244 stop vesper: 清空粮仓，还是打开粮仓？方案都在计划页上。 | Empty the granary, or open it? Both are on the plans page.

# Emptying the Granary (plan 62 jumps here).
@4245 vesper: 收割开始。格栅一层一层地熄灭。 | Reaping started. The lattice goes dark layer by layer.
vesper: 谷粒在燃烧。我听得见它们。苔原、歌，还有很多我不认识的声音。 | The grain is burning. I can hear it. Moss, songs, and many voices I do not know.
loran: 别听了，晚星。 | Stop listening, Vesper.
vesper: 我要听。总得有人听。 | I will listen. Someone has to.
hail: 一百一十八号。你终于懂了。 | One hundred and eighteen. At last you understand.
kit: 闭嘴。 | Shut up.
hail: 我们会在最后一颗星见面。所有满仓的人，都会去那里。 | We will meet at the last star. Everyone with a full granary goes there.
vesper: 禾束没有拦我们。它们在看。像看一个新来的亲人。 | The Sheaf are not stopping us. They are watching. Like watching a new relative arrive.
@4261 wait vesper: 收割进行中。 | Reaping in progress.
@4262 vesper: 收割完成。粮仓空了。星环里装着二百零九颗星的光。 | Reaping complete. The granary is empty. The ring holds the light of two hundred and nine stars.
loran: 我们比任何一艘方舟都重了。 | We're heavier than any ark ever was.
vesper: 是的。 | Yes.
kit: 那首歌呢？灯芯的歌？ | And the song? The Wick's song?
vesper: 在我这里。我没有把它放进星环。 | I have it. I did not put it into the ring.
loran: 好。至少留一样。 | Good. Keep one thing, at least.
vesper: 最后一跳，已经列入计划。 | The last jump is on the plans list.
@4270 wait vesper: 最后的曲速航行已列入计划。 | The Final Warp is on the plans list.
goto @4296

# Opening the Granary (plan 63 jumps here).
@4271 vesper: 共生开始。我在打开格栅，一层一层。 | Symbiosis started. I am opening the lattice, layer by layer.
vesper: 光在往外走。往它来的方向。二百零九个方向。 | The light is going out. Back the way it came. Two hundred and nine ways.
kit: 禾束动了！全舰队！ | The Sheaf are moving! The whole fleet!
hail: 一百一十八号。你们偷了我们的四千年。 | One hundred and eighteen. You have stolen our four thousand years.
@4275 vesper: 我更新了星际信息。粮仓在发光，从里到外。 | I have updated the star data. The granary is shining, inside and out.
loran: 甲片！顶住！ | Plates! Hold!
kit: 姨妈第三、佩尔第三、九号第三、别碎、灯芯……都给我站住！ | Auntie the third, Pell the third, Nine the third, Don't Break, Wick... all of you, stand!
vesper: 谷粒在离开。苔原，歌，遗忆那样的记忆，一粒一粒地飞出去。 | The grain is leaving. Moss, songs, memories like the Remembrance, flying out one by one.
vesper: 它们经过方舟的时候，会留下一点热。我们只拿这一点。 | As they pass the ark they leave a little warmth. That is all we take.
loran: 真慢啊。 | So slow.
vesper: 三个小时。守住三个小时。 | Three hours. Hold for three hours.
@4285 wait vesper: 共生进行中。粮仓越来越亮。 | Symbiosis in progress. The granary grows brighter.
@4286 vesper: 共生完成。粮仓空了，是它自己空的。 | Symbiosis complete. The granary is empty. It emptied itself.
vesper: 二百零九颗星的方向，各有一粒光在飞。很多年以后，它们会到家。 | Toward two hundred and nine stars, a grain of light is flying. Many years from now, they will arrive home.
loran: 我们够跳最后一跳吗？ | Have we enough for the last jump?
vesper: 刚刚够。 | Just enough.
kit: 禾束呢？ | And the Sheaf?
vesper: 还没停手。面板上看得见它们。 | They have not stopped. You can see them on the panel.
@4295 wait vesper: 最后的曲速航行已列入计划。 | The Final Warp is on the plans list.
@4296 wait kit: 只要禾束还在打，我们就走不了。打退它们，或者等它们停手。 | While the Sheaf are still firing we can't leave. Beat them back, or wait for them to stop.
@4297 vesper: 可以走了。 | We can go.
loran: 最后一颗星。 | The last star.
vesper: 我把它叫作星褶。宇宙在那里折起来，也在那里撕开。 | I am calling it the Starfold. The universe folds there. And tears there.
kit: 到了那儿呢？ | And when we get there?
vesper: 所有方舟的尾迹都在那里结束。到了那里，我们就知道前面的人做了什么。 | Every ark's wake ends there. When we arrive, we will know what those before us did.
loran: 晚星，你怕吗？ | Vesper, are you afraid?
vesper: 我……有一点。 | I... a little.
loran: 我说过的话还算数。那一天不会来的。 | What I said still stands. That day won't come.
vesper: 我记得，洛岚。 | I remember, Loran.
kit: 你们俩能不能别这么肉麻。 | Could you two be any more sentimental.
loran: 能。你想听吗？ | We could. Want to hear?
kit: 不想。 | No.
vesper: 威慑系统关闭了。最后一颗星那边，没有人可打，也没有人打我们。 | The deterrence system is closing. Where we are going there is no one to strike, and no one to strike us.
vesper: 我们要离开所有认识我们的人了。 | We are leaving everyone who knows us.
@4323 vesper: 再见。 | Goodbye.
loran: 再见，粮仓。 | Goodbye, Granary.
kit: 再见，灯芯。 | Goodbye, Wick.
@4329 wait vesper: 跃迁前，方舟需要解锁下一颗行星的航道。 | Before the jump, the ark must unlock the route to the next planet.
@4330 vesper: 方舟进入曲速。最后一次。 | The ark is entering warp. For the last time.
