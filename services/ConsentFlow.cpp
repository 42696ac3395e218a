/*
 * Leads the player from the privacy panel to the identity check and finally into the game. Init
 * either shows the panel or, when consent is already stored, goes straight to InitAnti, which
 * hands the view and this manager to AntiManager. EnterGame ends the flow by running the stored
 * action.
 */
#include "services/ConsentFlow.h"

#include "engine/base/Format.h"
#include "services/AntiAddiction.h"
#include "services/AntiAddictionRules.h"
#include "services/ServiceSettings.h"

namespace {

constexpr const char* kUserAgreement =
    "欢迎使用{1}。本协议是您与{0}之间关于使用本游戏的约定。\n"
    "一、您应当如实完成实名认证；未成年人应在监护人同意下使用本游戏，并遵守游戏时间的限制。\n"
    "二、您不得利用本游戏从事违反法律法规的活动，不得使用外挂或以其他方式破坏游戏的公平。\n"
    "三、本游戏的内容由{0}提供，未经许可不得复制、传播。\n"
    "四、{0}可以根据需要修改本协议，修改后的协议在游戏内公布后生效。";

constexpr const char* kPrivacyPolicy =
    "{0}（注册地址：{1}）非常重视您的个人信息保护。本政策说明{2}如何处理您的信息。\n"
    "一、实名认证时您提供的姓名和身份证号经加密后发送至认证服务，本设备不保存这些信息，只保存认证得到的出生日"
    "期。\n"
    "二、游戏会在本设备上保存游戏进度和设置，并记录匿名的游戏事件，用于改进游戏。\n"
    "三、如您对本政策有任何疑问，请联系：{3}。\n"
    "更新日期：{4}\n生效日期：{5}";

}  // namespace

std::string XieyiData::UserAgreement() {
    const ServiceSettings& s = Services();
    return engine::Format(kUserAgreement, s.companyName, s.gameName);
}

std::string XieyiData::PrivacyPolicy() {
    const ServiceSettings& s = Services();
    return engine::Format(kPrivacyPolicy, s.companyName, s.address, s.gameName, s.email, s.updateTime,
                          s.effectiveTime);
}

void KoruManager::Init(ConsentView* view) {
    if (isInit_)
        return;
    // Set before anything else, so a later call has no effect, even with a different view.
    isInit_ = true;
    view_ = view;
    if (LocalUser::CheckAgreePrivacy()) {
        InitAnti();
        return;
    }
    if (view_)
        view_->ShowPrivacyPanel();
}

void KoruManager::OnPrivacyAgree() {
    // Stored before the identity check starts, so consent outlasts a check that is not completed
    // and the next start skips the panel.
    LocalUser::SetAgreePrivacy();
    if (view_)
        view_->ClosePrivacyPanel();
    InitAnti();
}

void KoruManager::OnPrivacyReject() {
    if (rejections_ < kAllowedRejections) {
        ++rejections_;
        if (view_)
            view_->ShowPrivacyMessage(MsgConst::ANTI_AGREE_CONTINUE);
        return;
    }
    if (view_)
        view_->CloseApp();
}

void KoruManager::InitAnti() {
    AntiManager::Instance().Init(view_, this);
}

void KoruManager::ShowXieyi(XieyiType type) {
    if ((!view_ && !DocumentPanel) || type == XieyiType::None)
        return;
    // lastShown_ starts as None, so the first document opened also counts as another one and
    // starts at its top.
    const bool other = type != lastShown_;
    lastShown_ = type;
    const bool privacy = type == XieyiType::YSZC;
    const std::string title = privacy ? XieyiData::YSZC_Title : XieyiData::YHXY_Title;
    const std::string text = privacy ? XieyiData::PrivacyPolicy() : XieyiData::UserAgreement();
    if (DocumentPanel)
        DocumentPanel(title, text, other);
    else
        view_->ShowDocument(title, text, other);
}

void KoruManager::ShowMinorMsg() {
    if (view_)
        view_->ShowMinorMsg();
}

void KoruManager::EnterGame() {
    if (!EnterGameAction)
        return;
    // Taken out and cleared before the call, so the action cannot run twice if it leads back here,
    // and HoldsGame already answers false while it runs.
    auto action = std::move(EnterGameAction);
    EnterGameAction = nullptr;
    action();
}
