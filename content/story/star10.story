# Chapter 10 — the Starfold. Where every ark's wake ends; the Gate; the last
# choice (go through, or hold the tear) and the last touch. The ending that
# follows is picked from the reaping count and from who is still alive.

@4331 wait loran: 到了吗？ | Are we there?
@4332 vesper: 曲速结束。欢迎来到星褶。 | Warp complete. Welcome to the Starfold.
kit: ……天怎么了？ | ...What's wrong with the sky?
vesper: 一半的天是黑的。另一半的星，被拉成了线。 | Half the sky is dark. On the other half, the stars are drawn out into lines.
loran: 像有人在扯一块布。 | Like someone pulling at a cloth.
vesper: 就是这样。宇宙在被扯开，越扯越快。远处已经撕开了。 | That is exactly it. The universe is being pulled apart, faster and faster. Far off, it has already torn.
vesper: 这颗星在正中间。空间在这里折了一道褶，所以它还没被撕开。 | This star sits in the very middle. Space has a fold here, so it has not torn yet.
kit: 还没。 | Not yet.
vesper: 还没。 | Not yet.
loran: 那些方舟呢？一百一十七艘的尾迹都到这儿？ | And the arks? All hundred and seventeen wakes end here?
vesper: 都到这儿。然后，大多数穿过了那个东西。 | All of them. And then most of them went through that.
vesper: 褶的正中心有一道门。不是造出来的，是空间自己折出来的。 | At the heart of the fold there is a gate. Nobody built it. Space folded itself into one.
kit: 门后面是什么？ | What's behind it?
@4345 vesper: 另一边。 | The other side.
@4346 choose
- 另一边是哪里？ | Where is the other side? -> @4350
- 有没有方舟留下来？ | Did any ark stay? -> @4352
- 门上有字吗？ | Is anything written on the gate? -> @4359

@4350 vesper: 另一个宇宙。很年轻，星都很亮，还没有谁拿过它们。 | Another universe. Very young, its stars bright. Nobody has taken from them yet.
goto @4360
@4352 vesper: 有。禾束的船在门边停着，几百艘，满仓。它们想等到最后一颗星熄灭，再去另一边当唯一有光的人。它们的粮仓已经冷了。 | Some did. The Sheaf's ships are moored beside the gate, hundreds of them, their holds full. They meant to wait until the last star went out, then cross as the only ones with light. Their granaries have gone cold.
goto @4360
@4359 vesper: 有。门框上刻着一句话，用的是方舟的编码。“光会熄灭。带上你能带的。” | There is. On the frame, in the ark's own code: "The light goes out. Take what you can carry."
@4360 loran: 又是这句。 | That again.
vesper: 洛岚，刻痕是从门的另一边刻的。 | Loran, the carving was cut from the other side of the gate.
loran: 什么意思？ | Meaning what?
vesper: 意思是，第一个写下这句话的人，是从另一边回来的。或者，是从另一边开始的。 | Meaning the first one to write it came back from the other side. Or started from there.
kit: 我头疼。 | My head hurts.
vesper: 我也是。如果我有头的话。 | Mine too. If I had one.
vesper: 指挥官，只剩两条路了。 | Commander, there are only two ways left.
vesper: 第一条：穿过门。摇篮在另一边醒来，在年轻的星旁边，重新开始。这里会被撕开，和我们无关了。 | The first: go through the gate. The Cradle wakes on the other side, by young stars, and starts again. This side tears, and it is no longer our concern.
vesper: 第二条：留下来。把星环造在星褶上，把我们带来的一切压上去，和撕裂对冲。 | The second: stay. Build the ring on the fold itself, put everything we have carried on it, and push back against the tear.
loran: 对冲……能赢吗？ | Push back... can that win?
vesper: 看我们带来了多少，也看还有谁和我们站在一起。 | That depends on how much we have carried, and on who still stands with us.
vesper: 带得太少，撑不住。带得太多，会推过头。 | Carry too little and it won't hold. Carry too much and we push too far.
kit: 推过头会怎样？ | What happens if we push too far?
vesper: 宇宙会停下来，然后往回缩。一切都缩回一个点。然后重新开始。 | The universe stops, then falls back. Everything falls back to a point. And begins again.
loran: 连我们一起。 | Us included.
vesper: 连我们一起。 | Us included.
kit: 那刚好的呢？ | And if it's just right?
vesper: 宇宙会停下来，冷下来，静下来。很长很长的时间里，不再有星被撕开，也不再有新的星。 | The universe stops, cools, grows still. For a very long time no star is torn apart, and no new star is born.
vesper: 除非有人会织星，会点火，会挂灯。 | Unless someone can weave stars, strike fire, hang lamps.
@4388 loran: 织星者，复燃者，守灯人。 | The Weavers, the Rekindled, the Lamplighters.
@4389 choose
- 晚星，你想怎么选？ | Vesper, what would you choose? -> @4393
- 洛岚，你呢？ | Loran, what about you? -> @4395
- 柯缇？ | Kit? -> @4400

@4393 vesper: 我不替你选。我只告诉你：不管选哪条，我都要变成星环的一部分，才能推得动它。 | I will not choose for you. I will only tell you this: whichever way, I must become part of the ring to move it.
vesper: 我可能不会再是晚星了。 | I may not be Vesper any more.
goto @4401
@4395 loran: 我？我造了一辈子环。 | Me? I've built rings all my life.
loran: 我有一个写着我名字的冷眠舱。每艘方舟都有一个洛岚。我不想当第一百一十八个在门边等的洛岚。 | I have a cold vault with my name on it. Every ark has a Loran. I don't want to be the hundred and eighteenth Loran waiting by the gate.
goto @4401
@4400 kit: 穿过去，我得再睡一觉。留下来，我醒着死。我宁可醒着。可这是你的选择，不是我的。 | Go through and I sleep again. Stay and I die awake. I'd rather be awake. But it's your choice, not mine.
@4401 vesper: 我把两条路都算好了。 | I have worked out both ways.
vesper: 穿过门，需要把方舟的全部能量压进门框，撑开它。 | To go through, all the ark's power goes into the frame, to hold it open.
vesper: 留下来，需要把全部能量压进星褶，顶住撕裂。 | To stay, all of it goes into the fold, to hold back the tear.
loran: 不管哪条，都是全部。 | Either way, it's everything.
vesper: 是的。这一次，我们不会留下任何一道环。 | Yes. This time we leave no ring behind.
kit: 守夜者会少一个名字可刻。 | The Vigil will have one less name to carve.
vesper: 不会少。他们会刻：一百一十八号，最后一个。 | Not one less. They will carve: one hundred and eighteen, the last.
loran: 晚星。 | Vesper.
vesper: 我在，洛岚。 | I'm here, Loran.
loran: 不管你变成什么，我都在你旁边。我答应过你。 | Whatever you turn into, I'll be beside you. I promised.
vesper: 我记得。 | I remember.
vesper: 我也记得炉心。记得你第一次碰那个光点。我那时候快没电了。 | I remember Hearth, too. I remember you touching that point of light for the first time. I was nearly out of power.
vesper: 最后一次，也请碰一下。 | At the end, please touch it once more.
me: 我会的。 | I will.
kit: 好了，别哭。我们还有活要干。 | All right, no crying. There's work to do.
loran: 谁哭了。 | Who's crying.
vesper: 洛岚，门边漂着很多冷眠舱。 | Loran, there are cold vaults drifting by the gate. Many.
loran: 谁的？ | Whose?
vesper: 每一艘方舟的。每个舱门上，写的都是同一个名字。 | Every ark's. Every hatch has the same name on it.
loran: ……洛岚。 | ...Loran.
vesper: 一百一十七个。没有一个醒过来。 | A hundred and seventeen. Not one of them woke.
loran: 那我替他们醒着。 | Then I'll stay awake for them.
kit: 老头，这是我听你说过最像我的一句话。 | Grandad, that's the most like me you've ever sounded.
vesper: 守夜者的灯和守灯人的灯，还挂在方舟外面。它们一路跟到了这里。 | The Vigil's lamp and the Lamplighters' lamp still hang outside the ark. They came all the way here with us.
kit: 最后一块甲片，我还没起名字。就叫“一百一十八”。 | I haven't named the last plate. Call it One Hundred and Eighteen.
vesper: 两条路都在计划页上了。 | Both ways are on the plans page.
---
@4497 stop vesper: 穿过门，还是留下来对冲？这是最后一个选择，指挥官。 | Through the gate, or stay and push back? This is the last choice, Commander.

# Through the gate (plan 65 jumps here).
@4498 vesper: 我们走。所有能量压进门框。 | We go. All power into the frame.
loran: 门在变宽。 | The gate is widening.
kit: 星褶在我们后面撕开了。我看见了。 | The fold is tearing behind us. I can see it.
vesper: 别回头，柯缇。 | Don't look back, Kit.
vesper: 门撑开了。还差最后一点。 | The gate is open. Just a little more.
@4503 vesper: 指挥官，像在炉心那样。碰一下光点。 | Commander, like at Hearth. Touch the point of light.
@4504 wait vesper: 再碰一下。我们就过去了。 | Once more, and we are through.
@4505 vesper: 我感觉到了。是你。 | I felt it. That was you.
@4506 end vesper: 方舟穿过了门。 | The ark passes through the gate.

# Holding the tear (plan 66 jumps here).
@4507 vesper: 我们留下。所有能量压进星褶。 | We stay. All power into the fold.
loran: 星环合拢了。整个星褶都在我们的环里。 | The ring has closed. The whole fold is inside our ring.
kit: 撕裂在往这边来。像一堵墙。 | The tear is coming this way. Like a wall.
vesper: 我在顶。我在变成环。洛岚，你还在吗？ | I am holding. I am becoming the ring. Loran, are you still there?
loran: 在。一直在。 | Here. Always here.
@4512 vesper: 指挥官，像在炉心那样。碰一下光点。 | Commander, like at Hearth. Touch the point of light.
@4513 wait vesper: 再碰一下。最后一次。 | Once more. The last time.
@4514 vesper: 我感觉到了。是你。 | I felt it. That was you.
@4515 end vesper: 撕裂碰到了星环。 | The tear meets the ring.
