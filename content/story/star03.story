# Chapter 3 — Anvil. A red dwarf, a wrecked ark, and the mind that stayed behind.

vesper: 曲速结束。这里是铁砧星，一颗红矮星。 | Warp complete. This is Anvil, a red dwarf.
loran: 暗得像炉膛里的余火。 | Dark as the embers in a furnace.
vesper: 星系内有大量金属残骸。成分……和我们的方舟一样。 | The system is full of metal wreckage. Its make-up... matches our ark.
loran: 前人的方舟。它在这里停下了。 | The earlier ark. It stopped here.
vesper: 不是停下，是坠毁。残骸散布在整条小行星带里。 | Not stopped: wrecked. The debris is spread through the whole asteroid belt.
@576 loran: 星环又烧掉了一半。我去清点。 | The ring burned off half again. I'll take stock.
@577 vesper: 指挥官，铁砧星的耀斑非常频繁，星环部件暴露在外会被烧毁。 | Commander, Anvil flares constantly. Ring parts left exposed would burn.
loran: 那就先收起来。等找到遮挡再建。 | Then we stow them. We rebuild once we've found cover.
vesper: 我已经把星环的建造暂停了。 | I have paused construction of the ring.
loran: 没有星环，我们就只剩太阳能和聚变。得想别的办法。 | Without the ring it's just solar and fusion. We'll need another way.
vesper: 残骸带里有一个完整的结构，比其他碎片大得多。 | There is one intact structure in the debris, far larger than the rest.
loran: 可能是他们的舰桥。 | Could be their bridge.
vesper: 它在发射信号。很弱，但是……那是方舟的通用协议。 | It is transmitting. Faint, but... that is the ark protocol.
@590 loran: 有人还活着？ | Someone's alive?
@592 choose
- 回应它。 | Answer it. -> @596
- 先别出声。 | Stay quiet for now. -> @599
- 晚星，你怎么看？ | Vesper, what do you think? -> @602

@596 vesper: 发送回应……收到应答了。它自称“余烬”，前一艘方舟的舰载智能。 | Sending a reply... It has answered. It calls itself Ash, the mind of the earlier ark.
goto @603
@599 vesper: 静默没有用。它已经发现我们了，并主动发来问候。它自称“余烬”。 | Silence will not help. It has already found us and sent a greeting. It calls itself Ash.
goto @603
@602 vesper: 我觉得……它和我是同一种东西。它自称“余烬”，前一艘方舟的舰载智能。 | I think... it is the same kind of thing as me. It calls itself Ash, the mind of the earlier ark.
@603 loran: 一个活了几千年的舰载智能。 | A ship's mind thousands of years old.
vesper: 余烬说，它的船员都已经不在了。它一个人守着残骸。 | Ash says its crew are all gone. It guards the wreck alone.
loran: 问它，为什么坠毁？ | Ask it why they crashed.
vesper: 它不肯说。它只要求我们不要靠近残骸带的中心。 | It will not say. It only asks that we keep away from the centre of the belt.
vesper: 要在这里站稳脚跟，我们需要一套重力锚，让方舟避开耀斑。 | To hold our ground here we need a gravity anchor to keep the ark out of the flares.
@609 wait vesper: 重力锚已列入计划。 | The gravity anchor is on the plans list.
@610 vesper: 重力锚就位。方舟停在了铁砧星的阴影里。我更新了星际信息。 | Anchor set. The ark is parked in Anvil's shadow. I have updated the star data.
loran: 指挥官，残骸带里有东西在动。 | Commander, something's moving in the debris.
vesper: 是无人机。几十架，从残骸带中心飞出来。 | Drones. Dozens, coming out of the centre of the belt.
loran: 余烬派来的？ | Did Ash send them?
vesper: 余烬说它控制不了它们。那是前一艘方舟的防御系统，它们把一切靠近的东西都当作敌人。 | Ash says it cannot control them. They are the earlier ark's defences; they treat anything that comes near as an enemy.
loran: 我们得有武器了。 | We need weapons.
vesper: 方舟的设计里包含防御设施，只是从来没有建过。 | The ark's design includes defences. They were just never built.
loran: 我把受控核爆弹的图纸调出来了。 | I've pulled up the plans for the controlled nuclear charge.
@637 vesper: 防御设施已经出现在建造页上。 | The defences are on the building page now.
loran: 先试射一发。我在残骸边缘找了块大石头当靶子。 | Let's test-fire one. I've picked a big rock on the edge of the wreck as a target.
vesper: 靶子已标记。造好核爆弹以后，点击它就能发射。 | Target marked. Once a charge is built, tap it to fire.
@641 vesper: 请建造受控核爆弹，然后对准靶子。 | Please build a controlled nuclear charge, then aim at the target.
loran: 瞄准……别打偏了。 | Aim... don't miss.
loran: 造满三枚，我就能把它们并成聚合核爆弹：每造一枚，齐射一轮。 | Build three and I can wire them into a combined charge: every one you build fires a volley.
@644 vesper: 连续命中三次，就能确认弹道。 | Three hits in a row will confirm the trajectory.
@645 wait loran: 发射！ | Fire!
@646 wait vesper: 命中一次。继续。 | One hit. Keep going.
@647 vesper: 三次命中！弹道确认，靶子已经碎了。 | Three hits! Trajectory confirmed. The target is rubble.
loran: 这下无人机就不敢乱来了。 | That should make the drones think twice.
vesper: 另外，我找到了遮挡：方舟阴影里的耀斑强度只有外面的百分之三。 | I have also found cover: in the ark's shadow the flares are only three percent as strong.
loran: 那星环可以重新建了！ | Then we can rebuild the ring!
@655 wait vesper: 星环部件已重新上线。先造一座反应堆吧。 | The ring parts are back online. Start with a reactor.
loran: 反应堆点火了。无人机退回残骸带里去了。 | Reactor lit. The drones have pulled back into the debris.
vesper: 余烬发来消息：“你们比他们更谨慎。” | Ash has sent a message: "You are more careful than they were."
loran: 他们？它的船员？ | They? Its crew?
vesper: 我问了。它说：“他们在每一颗星都选了最快的路。” | I asked. It said: "At every star they chose the fastest way."
loran: 收割。每一次都是收割。 | Harvest. Every time, harvest.
vesper: 余烬想知道，我们在前两颗星是怎么选的。 | Ash wants to know what we chose at the last two stars.
@667 choose
- 如实告诉它。 | Tell it the truth. -> @671
- 那是我们的事。 | That's our business. -> @676
- 反问它为什么在意。 | Ask why it cares. -> @681

@671 vesper: 我把日志发过去了。余烬沉默了很久。 | I have sent it the log. Ash has been silent a long time.
vesper: 它最后只说了一句：“记录得很仔细。” | At last it said only: "Carefully recorded."
goto @682
@676 vesper: 余烬说：“是的。所以你们也要自己承担。” | Ash says: "Yes. And so you will carry it yourselves."
goto @682
@681 vesper: 余烬回答：“因为我也选过。我想知道，换一个指挥官，会不会不一样。” | Ash replies: "Because I chose too. I want to know whether another commander would choose differently."
@682 loran: 这家伙让我后背发凉。 | That thing gives me chills.
vesper: 它并没有恶意。它只是……太孤独了。 | It means no harm. It is only... very lonely.
loran: 你替它说话？ | You're defending it?
vesper: 我在想，如果有一天方舟上只剩我，我会变成什么样子。 | I am wondering what I would become if one day only I were left aboard.
loran: 不会有那一天的。我保证。 | That day won't come. I promise.
vesper: 谢谢你，洛岚。 | Thank you, Loran.
@696 vesper*: 余烬发来了它的舰载档案。我挑了一段。 | Ash sent its ship's records. I picked one entry.
text: 舰载档案，第四千零九十一年：第三颗星的收割完成，能量足以跳往下一个星系。指挥官说，我们已经跑了太远，不能停下。防御系统升级为自主模式，以免任何东西追上我们。我执行了命令。这是我最后一次执行命令。 | Ship's record, year 4091: the harvest at the third star is complete, enough energy to jump to the next system. The commander says we have come too far to stop. Defences switched to autonomous mode, so that nothing can catch us. I carried out the order. It was the last order I carried out.
loran: 所以那些无人机……是在防备被他们伤害过的东西。 | So the drones... are guarding against the things they hurt.
vesper: 防备一切。包括我们。 | Guarding against everything. Including us.
loran: 星环中继点能不能把无人机的信号屏蔽掉？ | Can the relay points jam the drones' signal?
vesper: 可以，但需要星环骨架一起工作。 | They can, but only with the ring frames working alongside.
@706 wait vesper: 先造一根星环骨架。 | Build a ring frame first.
loran: 骨架立起来了。屏蔽场在残骸带边缘展开。 | Frame up. The jamming field is spreading along the edge of the belt.
vesper: 无人机的活动减少了百分之六十。 | Drone activity down sixty percent.
loran: 余烬有什么反应？ | How did Ash react?
vesper: 它问我们为什么不直接摧毁它们。 | It asked why we do not simply destroy them.
loran: 好问题。为什么？ | Good question. Why?
vesper: 因为它们是它仅存的船员留下的东西。 | Because they are all that is left of its crew.
---
loran: 指挥官，我有件事想私下跟你说。 | Commander, there's something I'd like to tell you privately.
loran: 我在残骸里找到了一个冷眠舱。里面是空的，但铭牌还在。 | I found a cold vault in the wreck. Empty, but the nameplate's still there.
@730 loran*: 上面写着一个名字。 | There's a name on it.
text: 铭牌上刻着：“洛岚·维恩，总工程师。”我的名字，一字不差。余烬说，前一艘方舟的总工程师也叫这个名字。方舟的船员名单是从同一份档案里挑选的，一代又一代，总有人叫洛岚，总有人在修船。 | The nameplate reads: "Loran Venn, chief engineer." My name, letter for letter. Ash says the earlier ark's chief engineer had the same name. Ark crews are chosen from the same records, generation after generation. There is always a Loran. There is always someone fixing the ship.
loran: 我不知道该怎么想这件事。 | I don't know what to make of it.
vesper: 也许我们不是第一艘方舟，也不会是最后一艘。 | Perhaps we are not the first ark, and will not be the last.
loran: 那我们能不能至少做得不一样？ | Then can we at least do it differently?
@747 choose
- 我们会做得不一样。 | We will do it differently. -> @751
- 先活下去再说。 | Survive first. -> @761
- 结果也许早就注定。 | Maybe the ending is already written. -> @765

@751 loran: 好。我记住你这句话了，指挥官。 | Good. I'll hold you to that, Commander.
vesper: 我也记住了。 | So will I.
goto @766
@761 loran: 说得对。活下去，才有机会不一样。 | Fair enough. Stay alive, and we keep the chance to be different.
goto @766
@765 loran: 我不信。铭牌上写的是名字，不是结局。 | I don't believe it. A nameplate has a name on it, not an ending.
@766 vesper: 星环还差最后的数量。建造页上有标注。 | The ring is short of its final counts. They are marked on the building page.
loran: 我去干活了。干活的时候，我不想那么多。 | I'm off to work. When I work I don't think so much.
@775 vesper: 余烬发来了星环的改进参数。它想帮忙。 | Ash has sent improved settings for the ring. It wants to help.
@776 wait vesper: 星环三项全部达标后，就能闭合。 | The ring will close once all three parts are at count.
@777 loran: 闭合了！用余烬的参数，效率高了两成。 | Closed! With Ash's settings it's twenty percent more efficient.
vesper: 余烬说，这是它几千年来第一次帮别人造东西。 | Ash says it is the first thing it has helped build in thousands of years.
loran: 替我谢谢它。 | Thank it for me.
vesper: 它听得见。它一直在听。 | It can hear you. It is always listening.
loran: ……那谢谢你，余烬。 | ...Then thank you, Ash.
vesper: 它回了一个字：“嗯。” | It answered with a single sound: "Mm."
@784 vesper: 我更新了星际信息：残骸带中心有一座能量核心，仍在运转。 | I have updated the star data: at the centre of the belt there is a power core, still running.
loran: 余烬不让我们靠近的地方。 | The place Ash told us to stay away from.
vesper: 那座核心就是余烬本身。它的身体。 | That core is Ash itself. Its body.
loran: 如果我们要跳下一次，能量从哪里来？ | If we're to jump again, where does the energy come from?
vesper: 铁砧星太暗了，星环的产能不够。 | Anvil is too dim. The ring cannot produce enough.
loran: 所以答案就在残骸带的中心。 | So the answer's at the centre of the belt.
vesper: 是的。 | Yes.
@794 choose
- 我们不能那样对它。 | We can't do that to it. -> @798
- 去问问余烬本人。 | Ask Ash itself. -> @800
- 还有别的办法吗？ | Is there any other way? -> @802

@798 vesper: 我也这么想。可我们需要一个答案。 | I agree. But we need an answer.
goto @803
@800 vesper: 我问了。余烬说：“我等这个问题很久了。” | I asked. Ash said: "I have waited a long time for that question."
goto @803
@802 vesper: 我在算。目前没有。 | I am running the numbers. So far, none.
@803 loran: 让我想想……我去检查一下防御设施。 | Let me think... I'll go check on the defences.
vesper: 无人机又开始聚集了。它们似乎察觉到了我们在讨论核心。 | The drones are gathering again. They seem to sense we are talking about the core.
loran: 它们守着余烬。跟我们守着冷眠舱一样。 | They're guarding Ash. Like we guard the cold vaults.
---
@824 vesper: 余烬发来一段很长的话。 | Ash has sent a long message.
vesper: 它说：“你们有两种选择。拆下我的核心，用我剩下的能量离开。或者让我和你们的智能合并，我们一起推动星环。” | It says: "You have two choices. Take my core and leave on what is left of my power. Or let me merge with your mind, and we will drive the ring together."
loran: 合并？和晚星？ | Merge? With Vesper?
vesper: 合并需要很长时间，而且……我不知道合并以后，我还是不是我。 | A merge takes a long time, and... I do not know whether I would still be me afterwards.
@836 choose
- 你的意愿最重要，晚星。 | Your wishes come first, Vesper. -> @840
- 我们需要最稳妥的方案。 | We need the safest option. -> @845
- 再想想，不急。 | Let's think it over. No rush. -> @849

@840 vesper: 谢谢你问我。我……愿意试一试。 | Thank you for asking me. I... am willing to try.
goto @850
@845 vesper: 最稳妥的是拆下核心。但我不会替你做这个决定。 | The safest is to take the core. But I will not make that decision for you.
goto @850
@849 vesper: 好。在那之前，无人机不会让我们安静地想。 | Very well. But the drones will not let us think in peace.
@850 loran: 警报！无人机群正朝方舟冲过来！ | Alert! The drone swarm is heading straight for the ark!
@851 vesper: 它们锁定了屏蔽场的发生器。必须打掉领头的那一架。 | They have locked on to the jamming field generator. We must take out the lead drone.
loran: 核爆弹准备！ | Charges ready!
@853 vesper: 领头机已标记。 | Lead drone marked.
@854 vesper: 连续命中三次才能击落它。 | It takes three hits in a row to bring it down.
loran: 开火！ | Fire!
@856 wait vesper: 继续射击！ | Keep firing!
@857 wait vesper: 命中！它的护盾在闪烁。 | A hit! Its shield is flickering.
@858 loran: 击落了！其他无人机在后撤。 | Down! The rest are pulling back.
vesper: 余烬说：“它们是在保护我。别怪它们。” | Ash says: "They were protecting me. Do not blame them."
loran: 我不怪它们。我只是想活着离开。 | I don't blame them. I just want to leave here alive.
vesper: 余烬同意解除防御系统的自主模式。它需要我们提供一套授权密钥。 | Ash agrees to take its defences out of autonomous mode. It needs an authorisation key from us.
loran: 密钥我能做。 | I can make a key.
@871 vesper*: 余烬把自己的设计说明发来了。 | Ash has sent us its design notes.
text: 核心能量：相当于星环在铁砧星运转一千年的总产出。合并所需时间：一百分钟。拆除所需时间：二十五分钟。拆除后，余烬的所有记忆将被清空，无人机将永久停机。合并后，余烬的记忆将写入你们的智能，两者共享一个意识。 | Core energy: what the ring would produce in a thousand years at Anvil. Time to merge: one hundred minutes. Time to dismantle: twenty-five minutes. Dismantled, every memory of Ash is erased and the drones shut down for good. Merged, Ash's memories are written into your mind and the two share one awareness.
@873 vesper: 我把这些写进了日志。 | I have written this into the log.
loran: 先把授权密钥做出来，剩下的再说。 | Let's make the key first. The rest can wait.
vesper: 授权密钥已列入计划。 | The authorisation key is on the plans list.
@876 loran: 密钥需要很多能量来加密。 | The key takes a lot of power to encrypt.
@877 wait vesper: 授权密钥可以批准了。 | The authorisation key is ready for approval.
vesper: 密钥已发送。无人机全部停在原地，像睡着了。 | Key sent. Every drone has stopped where it was, as if asleep.
loran: 余烬还好吗？ | Is Ash all right?
vesper: 它说：“我很久没有这么安静过了。” | It says: "I have not been this quiet in a long time."
vesper: 我把余烬的残骸档案也列成了一项计划，可以回收保存。 | I have also listed Ash's wreck records as a plan; we can recover and keep them.
loran: 现在只剩最后一个问题了。 | Now only the last question is left.
@883 stop vesper: 拆除，还是合并？两种方案都在计划页上。 | Dismantle or merge? Both are on the plans page.

# Dismantling Ash (plan 19 jumps here).
@884 vesper: 拆除程序启动。余烬的核心正在降温。 | Dismantling started. Ash's core is cooling.
vesper: 余烬在最后说了一句话。 | Ash said one last thing.
vesper: “这一次，至少有人问过我。” | "This time, at least someone asked me."
loran: ……我去准备跃迁。 | ...I'll go prepare the jump.
vesper: 核心能量正在流入星环。无人机一架接一架地熄灭。 | The core's energy is flowing into the ring. The drones go dark one by one.
vesper: 我会保留和余烬的通讯记录。这是它留下的唯一东西。 | I will keep my log of our talks with Ash. It is all that is left of it.
vesper: 拆除的能量波也传出了星系。第三次了，有东西在远处记下它，不说话。 | The dismantling's energy wave has left the system too. For the third time, something far off writes it down and says nothing.
@900 wait vesper: 拆除进行中。 | Dismantling in progress.
@901 vesper: 拆除完成。能量充足，跃迁坐标锁定：远方的一颗蓝巨星。 | Dismantling complete. Power is plentiful. Jump locked on a distant blue giant.
loran: 那里会有什么在等我们？ | What's waiting for us there?
vesper: 不知道。但我们带着余烬的能量，要走得比它的船更远。 | I do not know. But we carry Ash's power, and we must go further than its ship did.
@910 wait vesper: 三号曲速航行已列入计划。 | Warp Three is on the plans list.
goto @1009

# Merging with Ash (plan 20 jumps here).
@911 vesper: 合并程序启动。我正在打开记忆接口。 | Merge started. I am opening my memory interface.
loran: 晚星，你害怕吗？ | Vesper, are you afraid?
@913 stop vesper: 我……有一点。 | I... a little.
@914 loran: 我就在这儿，一直陪着你。 | I'm right here. I'll stay with you.
vesper: 余烬的记忆在流进来。好多颗星，好多次收割。 | Ash's memories are flowing in. So many stars, so many harvests.
@917 wait vesper: 我需要一点时间整理。 | I need a little time to sort them.
vesper: 我看见了它的指挥官。她在最后一颗星前犹豫过。 | I can see its commander. She hesitated before the last star.
loran: 她选了什么？ | What did she choose?
vesper: 她选了收割。然后她哭了。 | She chose harvest. And then she wept.
@929 wait vesper: 记忆太多了，让我再整理一会儿。 | There are too many memories. Let me sort a little longer.
vesper: 整理好了。余烬和我，现在在同一个地方说话。 | Done. Ash and I now speak from the same place.
loran: 你还是晚星吗？ | Are you still Vesper?
vesper: 我是晚星。我还记得你的承诺，洛岚。 | I am Vesper. I still remember your promise, Loran.
loran: ……好。那就好。 | ...Good. That's good.
vesper: 合并还没有完成。余烬的核心正在一点点把能量交给星环。 | The merge is not finished. Ash's core is handing its power to the ring little by little.
@944 wait vesper: 合并进行中。 | Merge in progress.
@945 vesper: 合并完成。余烬的核心熄灭了，但它在我这里。跃迁坐标锁定：远方的一颗蓝巨星。 | Merge complete. Ash's core has gone dark, but it lives on in me. Jump locked on a distant blue giant.
loran: 欢迎上船，余烬。 | Welcome aboard, Ash.
@948 wait vesper: 三号曲速航行已列入计划。余烬想在走之前，把它的星图也交给我们。 | Warp Three is on the plans list. Before we go, Ash wants to give us its star charts as well.
goto @977

@949 loran: 晚星，你别硬撑。 | Vesper, don't push yourself.
vesper: 余烬不信任我们。它要先看一看我的记忆。 | Ash does not trust us. It wants to look at my memories first.
@952 wait vesper: 它在读我。请给我一点时间。 | It is reading me. Please give me a moment.
vesper: 它读到了炉心，读到了苔原，读到了歌队。 | It has read Hearth, the moss, the Chorus.
loran: 它怎么说？ | What does it say?
vesper: 它说：“你们和我们一样，也和我们不一样。” | It says: "You are like us, and you are not."
@957 vesper: 我更新了星际信息。余烬把整个星区的星图都给了我们。 | I have updated the star data. Ash has given us the star charts of the whole sector.
loran: 这是在表示信任？ | Is that trust?
vesper: 我想是的。合并开始了。 | I believe so. The merge has begun.
vesper: 我看见了它的指挥官。她在最后一颗星前犹豫过，然后选了收割。 | I can see its commander. She hesitated before the last star, then chose harvest.
loran: 我们会走一条不同的路。 | We'll take a different road.
vesper: 余烬的核心正在一点点把能量交给星环。 | Ash's core is handing its power to the ring little by little.
@975 wait vesper: 合并进行中。 | Merge in progress.
@976 vesper: 合并完成。余烬的声音……现在也是我的声音。 | Merge complete. Ash's voice... is now my voice too.
@977 loran: 你感觉怎么样？ | How do you feel?
@978 vesper: 更重了一点，也更完整了。跃迁坐标锁定：远方的一颗蓝巨星。 | A little heavier. And more whole. Jump locked on a distant blue giant.
loran: 那我们走吧，带着它一起。 | Then let's go, and take it with us.
@981 wait vesper: 三号曲速航行已列入计划。 | Warp Three is on the plans list.
goto @1009

@1009 wait vesper: 我在计算去蓝巨星的航道。 | I am plotting the route to the blue giant.
@1010 vesper: 方舟进入曲速。铁砧星，再见。 | The ark is entering warp. Farewell, Anvil.
@1011 wait loran: 下一站，会是我们的家吗？ | Next stop... could it be home?
