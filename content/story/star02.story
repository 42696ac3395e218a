# Chapter 2 — Glasswater. A star ringed by singing crystal.

vesper: 曲速结束。欢迎来到琉璃星。 | Warp complete. Welcome to Glasswater.
loran: 我的天……整个星系都在发光。 | Good grief... the whole system is shining.
vesper: 琉璃星周围环绕着一条晶体碎片带。每一片都在折射恒星的光。 | Glasswater is circled by a belt of crystal shards. Each one refracts the starlight.
loran: 坏消息：跃迁把星环烧掉了一大半。中继点、反应堆、骨架，全得重来。 | Bad news: the jump burned off most of the ring. Relay points, reactors, frames, all to do again.
vesper: 太阳能阵列和聚变机组跟着方舟过来了，它们完好无损。 | The solar arrays and fusion generators came with the ark, undamaged.
@406 loran: 那就从头再来。我最擅长这个。 | Then we start over. It's what I'm best at.
vesper: 方舟外壳在跃迁中受了伤。我建议先做一次全面检修。 | The hull took damage in the jump. I suggest a full overhaul first.
loran: 同意。要是外壳漏了，下一次跃迁我们就成了太空尘埃。 | Agreed. If the hull leaks, next jump we're space dust.
@410 wait vesper: 船体检修已列入计划。 | The hull overhaul is on the plans list.
@411 vesper: 检修完成。我顺便更新了星际信息：琉璃星比炉心年轻得多，至少还能燃烧五十亿年。 | Overhaul complete. I have also updated the star data: Glasswater is far younger than Hearth, good for five billion years at least.
loran: 那我们为什么不在这里停下来？ | Then why don't we stop here?
vesper: 因为这里没有能住人的行星。只有晶体带。 | Because there is no planet we could live on. Only the crystal belt.
loran: 晶体……我越看越觉得它们在动。 | The crystals... the longer I look, the more they seem to move.
vesper: 它们在动。碎片之间的距离在按某种规律变化。 | They are moving. The gaps between the shards change by some pattern.
me: 是生命吗？ | Are they alive?
vesper: 我需要一台光谱解析仪才能回答。 | I need a spectral analyser to answer that.
@432 wait vesper: 光谱解析仪已列入计划。 | The spectral analyser is on the plans list.
vesper: 解析结果：晶体带在发射调制过的光。这是语言。 | Results: the crystal belt emits modulated light. It is a language.
loran: 会唱歌的石头。 | Singing stones.
vesper: 我叫它们“歌队”。它们把恒星的光储存在晶格里，再慢慢唱出来。 | I am calling them the Chorus. They store starlight in their lattice and sing it out slowly.
loran: 能和它们说话吗？ | Can we talk to them?
vesper: 还不行。但它们注意到我们了：方舟附近的碎片都转向了我们。 | Not yet. But they have noticed us: every shard near the ark has turned our way.
loran: 先把星环重新搭起来。反应堆优先，我们缺电。 | Let's get the ring back up. Reactors first, we're short of power.
@459 wait vesper: 至少需要一座星环反应堆。 | We need at least one ring reactor.
loran: 反应堆点火。歌队的光变亮了一下。 | Reactor lit. The Chorus flared for a moment.
vesper: 它们在模仿反应堆的频率。 | They are copying the reactor's frequency.
loran: 这是打招呼吗？ | Is that a greeting?
@464 vesper: 也可能是警告。 | Or a warning.
@465 wait vesper: 我设计了一台晶格谐振器，可以把我们的信号翻译成它们的光。 | I have designed a lattice resonator to translate our signal into their light.
vesper: 谐振器上线。我发出了第一句话：“我们路过，不会停留。” | Resonator online. I have sent our first words: "We are passing through. We will not stay."
loran: 它们回答了吗？ | Did they answer?
vesper: 回答了。翻译大致是：“光从不停留。” | They did. Roughly: "Light never stays."
loran: 倒是挺有哲理。 | Rather philosophical.
vesper: 它们还发来了一段很长的记忆。 | They also sent a long memory.
@494 vesper*: 歌队的记忆，我翻译了其中一段。 | I have translated part of the Chorus's memory.
text: 很久以前，一艘带着星环的船经过这里。它停下来，唱了一首很短的歌，然后带走了我们的一部分，继续向黑暗里飞去。从那以后，我们的歌就少了一个声部。我们一直在等它回来。 | Long ago a ship with a star ring passed this way. It stopped, sang a very short song, then took part of us with it and flew on into the dark. Since then our song has been missing a voice. We have been waiting for it to come back.
loran: 又是前人的方舟。 | The earlier ark again.
vesper: 他们在这里收割过。晶体带的缺口，就是他们留下的。 | They harvested here. The gap in the belt is what they left.
loran: 指挥官，我们也要面对同样的选择了。 | Commander, we're facing the same choice.
vesper: 星环重建需要的数量已经标在建造页上了。 | The counts the ring needs are marked on the building page.
@506 wait vesper: 星环三项全部达标后，才能考虑下一次跃迁。 | Once all three parts are at count we can think about the next jump.
@507 loran: 星环闭合！比上一次快多了。 | Ring closed! Much faster than last time.
vesper: 但跃迁能量还差很多。歌队晶格里储存的光，足够我们跳到下一颗星。 | But the jump is still short of energy. The light stored in the Chorus's lattice would carry us to the next star.
loran: 又来了。 | Here we go again.
vesper: 收割：十八分钟，带走晶格里所有的光，歌队会沉默。共生：八十分钟，和歌队一起唱，它们愿意分给我们一部分。 | Harvest: eighteen minutes, all the light in the lattice, and the Chorus falls silent. Symbiosis: eighty minutes singing with the Chorus, and they share a part with us.
loran: 它们在等那个缺掉的声部。 | They're waiting for that missing voice.
vesper: 两种方案都在计划页上。 | Both options are on the plans page.
@516 stop loran: 你来决定，指挥官。 | Your call, Commander.

# The harvest (plan 13 jumps here).
@517 vesper: 收割开始。谐振器反转，晶格里的光正在流向星环。 | Harvest started. The resonator is reversed; the lattice's light is flowing into the ring.
loran: 它们的歌变调了。 | Their song has changed key.
vesper: 它们在重复同一个音。翻译是：“又一次。” | They are repeating one note. It translates as: "Again."
loran: 我真希望你没翻译出来。 | I wish you hadn't translated that.
vesper: 指挥官，我会记住这首歌的最后一个音。 | Commander, I will remember the last note of this song.
vesper: 星系外又有什么东西收到了收割的波动。和炉心那次一样，只记录，不回答。 | Something beyond the system has picked up the harvest's wave again. Like at Hearth, it records and does not answer.
@531 wait vesper: 收割进行中。 | Harvest in progress.
@532 vesper: 收割完成。晶体带暗下去了。能量缓存已满，跃迁坐标锁定：铁砧星。 | Harvest complete. The belt has gone dark. Buffers full; jump locked on Anvil.
loran: 我们走吧。别回头看。 | Let's go. Don't look back.
@535 wait vesper: 二号曲速航行已列入计划。 | Warp Two is on the plans list.
goto @568

# Symbiosis (plan 14 jumps here).
@536 vesper: 共生开始。我把谐振器调到歌队缺失的那个声部。 | Symbiosis started. I have tuned the resonator to the Chorus's missing voice.
loran: 它们……安静下来了。在听。 | They've... gone quiet. They're listening.
vesper: 现在它们跟着唱了。星环和晶体带一起发光。 | Now they are singing along. Ring and belt shine together.
loran: 这是我这辈子听过最美的东西。 | That's the most beautiful thing I've ever heard.
vesper: 歌唱完以后，它们会把多出来的光交给我们。 | When the song ends, they will give us the light they have to spare.
vesper: 它们说，这一次船没有带走任何东西，反而带来了一个声部。 | They say this time the ship took nothing and brought a voice instead.
vesper: 这首歌要唱八十分钟。你不必守着，唱完时我会叫你。 | This song lasts eighty minutes. You need not stay; I will call you when it ends.
loran: 我留下来听。建造页上还能再加几座反应堆，我边听边焊。 | I'll stay and listen. There's room for a few more reactors on the building page; I'll weld while I listen.
@556 wait vesper: 共生进行中，歌队在唱。 | Symbiosis in progress. The Chorus is singing.
@557 vesper: 共生完成。歌队把光交给了星环，还在星图上给我们标了一条路：铁砧星。 | Symbiosis complete. The Chorus gave its light to the ring and marked a way for us on the star map: Anvil.
loran: 它们在送我们。 | They're seeing us off.
vesper: 二号曲速航行可以批准了。 | Warp Two is ready for approval.
@560 wait vesper: 二号曲速航行已列入计划。 | Warp Two is on the plans list.
goto @568

@568 vesper: 方舟进入曲速。琉璃星，再见。 | The ark is entering warp. Farewell, Glasswater.
@569 wait loran: 第二次了，我还是不习惯。 | Second time, and I'm still not used to it.
