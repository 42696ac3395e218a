# Chapter 8 — Balance. A binary weighed by the Weighers; the ark's record put
# on the scale; old choices come back as cultures; the Counterweight choice.

@3114 wait loran: 秤星。听名字就不像好地方。 | Balance. Doesn't sound like a friendly place.
vesper: 曲速结束。两颗星，一大一小，绕着同一个点转。 | Warp complete. Two stars, one large and one small, circling the same point.
vesper: 它们之间悬着一颗月亮大小的东西。它在轻轻摆动。 | Between them hangs something the size of a moon. It is swaying gently.
@3117 kit: 像秤砣。 | Like a weight on a scale.
vesper: 它就是秤砣。住在这里的人叫它“砝码”。 | That is what it is. The people here call it the Counterweight.
loran: 住在这里的人？ | The people here?
vesper: 称量者。守夜者说的那杆秤，是它们的。 | The Weighers. The scale the Vigil spoke of belongs to them.
kit: 它们开火了吗？ | Are they shooting?
vesper: 没有。它们在等我们站上去。 | No. They are waiting for us to step onto the scale.
loran: 站上去会怎样？ | And if we do?
vesper: 秤会告诉所有人，我们有多重。 | The scale will tell everyone how much we weigh.
kit: 我们有多重，关它们什么事？ | How much we weigh is their business why?
vesper: 因为秤星周围，每一个拿过东西的和被拿过东西的，都在看。 | Because around Balance, everyone who ever took and everyone who was ever taken from is watching.
loran: 晚星，你说了“每一个”。 | Vesper, you said "everyone".
vesper: 我说的是真的。远处有很多船。它们不是来打仗的。它们是来看称量的。 | I mean it. There are many ships far out. They have not come to fight. They have come to watch the weighing.
@3135 choose
- 我们站上去。 | We step onto the scale. -> @3139
- 先看看别人称出了什么。 | First let's see what others weighed. -> @3140
- 我们不欠谁一个称量。 | We owe nobody a weighing. -> @3141

@3139 vesper: 我通知了称量者。它们说，称量要等星环造好之后。方舟连同它的环一起称。 | I have told the Weighers. They say the weighing waits until our ring is built. The ark is weighed with its ring.
goto @3142
@3140 vesper: 它们给了我一份名单。一百一十七艘船，一百一十七个重量。最重的那艘，后面没有名字，只有一个字：禾。 | They gave me a list. A hundred and seventeen ships, a hundred and seventeen weights. The heaviest has no name after it. Only one word: Sheaf.
goto @3142
@3141 vesper: 它们说：不站上秤的船，按最重的算。 | They say: a ship that won't step onto the scale is counted as the heaviest.
@3142 loran: 不管称不称，星环都得造。 | Weighing or not, the ring gets built.
vesper: 秤星的光很足，比灯海干净。 | Balance's light is strong, and cleaner than Lanternsea's.
kit: 可是四面八方都是看热闹的。 | With gawkers on every side.
vesper: 看热闹的也会下注。 | Gawkers place bets.
@3147 vesper: 我更新了星际信息。 | I have updated the star data.
loran: 覆盖星环先张开。我不想被一百双眼睛盯着干活。 | Covering ring first. I don't want a hundred pairs of eyes on me while I work.
kit: 再造甲片。看热闹的会下注，下注的会动手。 | Then plates. Gawkers bet, and gamblers get involved.
---
@3190 wait loran: 至少要一座覆盖星环。 | We need at least one covering ring.
loran: 覆盖星环张开了。 | The covering ring is open.
@3192 vesper: 称量者送来了一件工具：一面镜子。它能照出方舟的全部记录。 | The Weighers have sent a tool: a mirror. It shows the ark's whole record.
vesper: 它们要求我们自己把记录放上去。不是它们来读，是我们来交。 | They want us to put the record up ourselves. Not for them to read; for us to hand over.
loran: 交出去，全宇宙都能看。 | Hand it over and the whole sky can read it.
vesper: 是的。批准“称量之镜”，我就交。 | Yes. Approve "The Weighing Mirror" and I will hand it over.
@3197 wait vesper: “称量之镜”已列入计划。 | "The Weighing Mirror" is on the plans list.
vesper: 记录交出去了。从炉心的第一次触碰开始，一直到这一刻。 | The record has been handed over. From the first touch at Hearth to this moment.
kit: 连我骂老头的话都交了？ | Even me swearing at Grandad?
vesper: 连那个也交了。 | Even that.
loran: 好，让它们学点新词。 | Good. Let them learn some new words.
vesper: 称量者收到了。它们出现在威慑面板上。 | The Weighers have it. They are on the deterrence panel now.
@3204 hail: 我们是称量者。我们不打船。我们称船。 | We are the Weighers. We do not strike ships. We weigh them.
hail: 不过，打我们的船，也会被称。 | Though a ship that strikes us is also weighed.
kit: 听起来像威胁。 | Sounds like a threat.
vesper: 听起来像规矩。 | Sounds like a rule.
loran: 指挥官，秤星的外圈有东西在动。不是看热闹的。 | Commander, something's moving on Balance's outer edge. Not the gawkers.
vesper: 是从前的记录，自己找上门来了。 | It is our own old record, coming to find us.
kit: 说人话。 | In plain words.
vesper: 有人读了我们交上去的记录，认出了自己。 | Someone read the record we handed over, and recognised themselves in it.
---
vesper: 第一个来的，带着一种我听过的声音。 | The first to arrive carries a sound I have heard before.
vesper: 像晶体在唱歌。 | Like crystal singing.
loran: 琉璃星？歌队跟过来了？ | Glasswater? The Chorus followed us?
vesper: 歌队不会飞。可是，如果我们在琉璃星把声音还给了它们…… | The Chorus cannot fly. But if we gave them their voice back at Glasswater...
vesper: 那么这些年里，它们可能把声音唱进了别的晶体里，唱成了新的种子。 | ...then over the years they may have sung it into other crystals, into new seeds.
@3285 choose
- 回应它们。 | Answer them. -> @3289
- 保持沉默，先听。 | Stay silent. Listen first. -> @3290
- 让柯缇把炮口转开。 | Have Kit turn the guns away. -> @3292

@3289 vesper: 我唱了回去。用我们在琉璃星学到的那个频率。 | I have sung back. On the frequency we learned at Glasswater.
goto @3293
@3290 vesper: 我在听。它们的歌里有一段，是我们的反应堆点火时的声音。 | I am listening. Part of their song is the sound of our reactor lighting up.
goto @3293
@3292 kit: 转开了。我不打会唱歌的东西。 | Turned away. I don't shoot things that sing.
@3293 vesper: 我们还不知道来的是谁。我在对照琉璃星的记录。 | We don't yet know who has come. I am checking against the Glasswater record.
loran: 如果是歌队的孩子，它们会恨我们吗？ | If they're the Chorus's children, will they hate us?
vesper: 那要看我们在琉璃星做了什么。秤上都写着。 | That depends on what we did at Glasswater. It is all on the scale.
kit: 第二批来了。光很暖，像快熄的炭又被吹旺了。 | Second lot coming. Warm light, like embers blown back to life.
loran: 空心星……清算舰队的家。 | Hollow... the Tally's home.
vesper: 如果空心星被重新点燃过，那里会有人重新活过来。 | If Hollow was ever rekindled, someone there would have come back to life.
vesper: 他们不会再叫清算舰队了。 | They would not call themselves the Tally any more.
@3320 vesper: 我在核对琉璃星的记录。面板上会告诉你结果。 | I am checking the Glasswater record. The panel will tell you what I find.
kit: 第三批呢？ | And the third lot?
vesper: 第三批还没到。它们在织东西。 | Not here yet. They are weaving something.
loran: 织什么？ | Weaving what?
vesper: 星云。它们把星云一缕一缕地织紧，织到它自己烧起来。 | Nebula. They draw it tight strand by strand until it catches fire on its own.
loran: 织星。那是生孩子，不是打仗。 | Weaving stars. That's giving birth, not waging war.
vesper: 它们说，它们要看看站在秤上的是什么样的船。 | They say they want to see what sort of ship is standing on the scale.
kit: 越来越热闹了。 | Getting busier all the time.
vesper: 柯缇，甲片。 | Kit. The plates.
kit: 在造，在造。 | On it, on it.
@3345 vesper: 我在核对空心星的记录。如果那里有人重新活过来，面板上会多一个名字。 | I am checking the Hollow record. If anyone came back to life there, there will be one more name on the panel.
loran: 战环至少要六块甲片。看热闹的人太多了。 | The war ring needs at least six plates. Too many gawkers.
---
@3354 wait kit: 六块以上。少一块我都睡不着。 | Six or more. One short and I can't sleep.
@3355 kit: 六块，齐了。姨妈第三在最前面。 | Six, all up. Auntie the third at the front.
vesper: 称量者说，称量的时候到了。 | The Weighers say it is time for the weighing.
vesper: 它们需要方舟把星环的全部读数接到砝码上。 | They need the ark to connect every reading of our ring to the Counterweight.
loran: 我来接。计划页上有了。 | I'll hook it up. It's on the plans page.
@3389 wait loran: 批准“接上砝码”，我就把读数接过去。 | Approve "Connect the Counterweight" and I'll patch our readings through.
vesper: 接上了。砝码在转。 | Connected. The Counterweight is turning.
kit: 往哪边？ | Which way?
vesper: 还没停。 | It hasn't stopped yet.
hail: 一百一十八号。你们从六颗星拿过东西。 | One hundred and eighteen. You have taken from six stars.
hail: 秤上有每一笔。有的轻，有的重。 | Every entry is on the scale. Some light, some heavy.
hail: 称量要看完你们在这颗星做的事，才算完。 | The weighing is not done until we have seen what you do at this star.
loran: 所以还没完。 | So it isn't over.
hail: 从来没有完过。 | It never has been.
---
vesper: 织星者到了。 | The Weavers have arrived.
@3420 vesper*: 织星者发来了一段话。 | The Weavers have sent a message.
text: 我们不拿星，我们织星。每一颗新星要织一万年。我们见过拿星的船，它们拿一颗星只要一个小时。我们算过：照这样下去，拿的比织的快。总有一天，天上只剩下我们手里这一缕。 | We do not take stars. We weave them. A new star takes ten thousand years to weave. We have seen the ships that take stars: they take one in an hour. We have done the sum. At this rate, taking outruns weaving. One day the sky will hold nothing but the strand in our hands.
loran: 一万年织一颗，一小时拿一颗。 | Ten thousand years to weave one, an hour to take one.
kit: 这账谁都算得过来。 | Anyone can do that sum.
@3424 vesper: 我更新了星际信息：宇宙里的星，在变少。 | I have updated the star data: the stars in the universe are getting fewer.
loran: 不是只有我们这片？ | Not just around here?
vesper: 不是。织星者给了我一张很大的图。远处的星在熄，熄得越来越快。 | Not just here. The Weavers have given me a very big chart. Far stars are going out, faster and faster.
@3428 vesper: 织星者出现在威慑面板上了。 | The Weavers are on the deterrence panel now.
kit: 它们有炮吗？ | Do they have guns?
vesper: 有。织星的手，也能把星拆开。 | They do. Hands that weave stars can also unpick them.
loran: 超光速弹射器要九座。秤星的引力比灯海重。 | We need nine FTL ejectors. Balance pulls harder than Lanternsea.
@3436 wait loran: 至少九座弹射器，多一座都好。 | Nine ejectors at least. Every extra one helps.
@3437 loran: 弹射器够了。 | Enough ejectors.
vesper: 砝码停了。 | The Counterweight has stopped.
kit: 往哪边？ | Which way?
vesper: 正中间。 | Dead centre.
loran: 什么意思？ | Meaning?
hail: 意思是，你们接下来做的那件事，决定它往哪边倒。 | Meaning whatever you do next decides which way it falls.
vesper: 称量者要我们在这里建完控星结构。它们要亲眼看我们怎么拿这颗星的光。 | The Weighers want us to finish the star control structures here. They want to see with their own eyes how we take this star's light.
---
@3469 wait vesper: 先建一座控星结构。 | Build one star control structure first.
vesper: 第一座就位了。称量者在记录。 | The first is in place. The Weighers are recording.
kit: 被人盯着干活，手都不是自己的。 | Working with someone watching, my hands don't feel like mine.
loran: 习惯就好。我在冷眠舱外被晚星盯了三百年。 | You get used to it. Vesper watched my cold vault for three hundred years.
vesper: 三百一十二年。 | Three hundred and twelve.
loran: 看吧。 | See?
vesper: 控制结构要六座以上，才能拴住这对双星。 | We need more than five control structures to hold this pair of stars.
@3494 wait vesper: 控制结构还要再多几座。 | A few more control structures yet.
vesper: 拴住了。 | Held.
@3496 vesper: 控星结构全部就位。 | All star control structures are in place.
loran: 现在，能量从哪儿来？ | Now, where does the power come from?
vesper: 砝码。 | The Counterweight.
kit: 那个秤砣？ | The weight?
vesper: 砝码不是石头。它是称量者的记忆，一百一十七艘船的重量都存在里面，还有称量者自己。 | It is not stone. It is the Weighers' memory: the weight of a hundred and seventeen ships is stored in it, and the Weighers themselves.
vesper: 里面的能量，够我们跳到下一颗星，再跳一颗。 | There is enough power in it for us to jump to the next star, and one more.
loran: 拿走它，秤就没了。 | Take it and there's no more scale.
vesper: 秤没了，就没人再称船了。 | No scale, and nobody weighs ships again.
kit: 那不是挺好？ | Isn't that a good thing?
vesper: 对拿星的船是好事。 | For the ships that take stars, yes.
loran: 另一条路呢？ | And the other way?
vesper: 站上去。把我们自己的重量放进砝码，让它连我们一起记住。 | Step on. Put our own weight into the Counterweight and let it remember us too.
vesper: 要两个半小时，砝码会分给我们一部分能量，比收割少。 | Two and a half hours. The Counterweight will share some of its power, less than a reaping.
hail: 我们不会拦你们。我们只称。 | We will not stop you. We only weigh.
@3535 wait vesper: 先批准“公开称量”，让所有人都看见我们怎么选。 | First approve "The Open Weighing", so everyone can see how we choose.
vesper: 称量公开了。秤星周围的每一艘船，都能看到这一刻。 | The weighing is open. Every ship around Balance can see this moment.
kit: 包括我们打过的那些。 | Including the ones we've struck.
vesper: 包括。 | Including them.
@3540 stop vesper: 拿走砝码，还是站上秤？方案都在计划页上。 | Take the Counterweight, or step onto the scale? Both are on the plans page.

# Taking the Counterweight (plan 57 jumps here).
@3541 vesper: 收割开始。砝码在往我们这边倾斜。 | Reaping started. The Counterweight is tipping toward us.
hail: 记下了。 | Recorded.
vesper: 称量者没有反抗。它们的记忆一层一层地流进星环。 | The Weighers do not resist. Their memory flows into the ring layer by layer.
vesper: 我在读它们流过来的东西。一百一十七艘船的重量。 | I am reading what flows in. The weight of a hundred and seventeen ships.
vesper: 最重的那艘，叫禾束。 | The heaviest is called the Sheaf.
loran: 禾束……是谁？ | The Sheaf... who are they?
vesper: 余烬的船，是禾束派出去的。 | Ash's ship was sent out by the Sheaf.
kit: 余烬的指挥官？那个哭了的？ | Ash's commander? The one who wept?
vesper: 她哭完之后，回到了禾束。禾束还在拿星。一直在拿。 | After she wept, she went back to the Sheaf. The Sheaf still takes stars. It never stopped.
@3556 wait vesper: 收割进行中。 | Reaping in progress.
@3557 vesper: 收割完成。砝码空了，两颗星之间什么也没有了。 | Reaping complete. The Counterweight is empty. There is nothing left between the two stars.
loran: 秤没了。 | No more scale.
@3559 vesper: 我把禾束的名字写进了日志。下一颗星，就是它们的粮仓。 | I have written the Sheaf's name in the log. The next star is their granary.
kit: 看热闹的都散了。一艘都不剩。 | The gawkers have all gone. Not one left.
vesper: 它们看到了想看的。 | They saw what they came to see.
vesper: 砝码里还剩下一样东西，没有被星环吃掉：一杆很小的秤。 | One thing in the Counterweight was not eaten by the ring: a very small model of the scale.
@3563 vesper: 我把它收进了收藏。曲速已列入计划。 | I have put it in the collection. The warp is on the plans list.
kit: 我们把法官吃了，留下了法槌。 | We ate the judge and kept the gavel.
loran: 柯缇。 | Kit.
kit: 我知道。我闭嘴。 | I know. I'll shut up.
@3567 wait vesper: 八号曲速航行已列入计划。 | Warp Eight is on the plans list.
goto @3593

# Stepping onto the scale (plan 58 jumps here).
@3568 vesper: 共生开始。我在把方舟的记录放进砝码。全部。 | Symbiosis started. I am putting the ark's record into the Counterweight. All of it.
vesper: 好的，坏的，拿走的，留下的。 | The good and the bad, what we took and what we left.
hail: 一百一十八号，你们是第一艘站上来的船。 | One hundred and eighteen, you are the first ship ever to step on.
loran: 第一艘？那前面的一百一十七艘呢？ | The first? And the hundred and seventeen before us?
hail: 它们都被称了。没有一艘自己站上来过。 | They were all weighed. Not one of them stepped on by itself.
vesper: 砝码在读我。它读到了余烬留下的东西。 | The Counterweight is reading me. It has reached what Ash left us.
vesper: 它告诉我一个名字：禾束。余烬的船，是禾束派出去的。 | It tells me a name: the Sheaf. Ash's ship was sent out by the Sheaf.
vesper: 余烬的指挥官哭完之后，回到了禾束。禾束还在拿星。 | After Ash's commander wept, she went back to the Sheaf. The Sheaf still takes stars.
kit: 所以那一百一十七艘里，最重的是它们。 | So the heaviest of the hundred and seventeen is them.
vesper: 是。下一颗星，就是禾束的粮仓。 | Yes. The next star is the Sheaf's granary.
@3582 wait vesper: 共生进行中。砝码在慢慢地把我们记进去。 | Symbiosis in progress. The Counterweight is slowly writing us in.
@3583 vesper: 共生完成。砝码记住了我们，分了一部分能量给星环。 | Symbiosis complete. The Counterweight has taken us in and shared part of its power with the ring.
loran: 它往哪边倒了？ | Which way did it fall?
@3585 vesper: 哪边都没倒。它只是多了一个重量。我写进了日志。 | Neither way. It just has one more weight in it. I have written it in the log.
hail: 去粮仓吧，一百一十八号。秤会跟着你们。 | Go to the Granary, one hundred and eighteen. The scale goes with you.
kit: 跟着我们？ | Goes with us?
@3588 vesper: 每一艘看过称量的船，都会记得。曲速已列入计划。 | Every ship that watched the weighing will remember. The warp is on the plans list.
loran: 被人记得，总比被人拆了强。 | Better remembered than stripped for parts.
kit: 看情况。 | Depends who's remembering.
@3591 wait vesper: 八号曲速航行已列入计划。 | Warp Eight is on the plans list.
@3592 vesper: 曲速已批准。 | Warp approved.
@3593 vesper: 粮仓星，禾束的库房。一百一十七艘船里最重的那艘的家。 | The Granary, the Sheaf's storehouse. The home of the heaviest of the hundred and seventeen.
loran: 余烬的指挥官会在那儿吗？ | Will Ash's commander be there?
vesper: 四千年了。她不会在。可她的选择会在。 | Four thousand years. She won't be. But her choices will.
@3598 kit: 甲片全带上。一块都不许留。 | Bring every plate. Not one left behind.
@3599 wait vesper: 跃迁前，方舟需要解锁下一颗行星的航道。 | Before the jump, the ark must unlock the route to the next planet.
@3600 vesper: 方舟进入曲速。秤星，再见。 | The ark is entering warp. Farewell, Balance.
