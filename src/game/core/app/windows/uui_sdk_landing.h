/*
 * Declares a window whose four panels share one set of controls and one set of owned records.
 * Callers go through the static functions, while the protected and private members fill the
 * panels. Two characters are held side by side, and a third record carries the chosen one to the
 * second confirmation. Records are passed in by reference but kept through owning pointers, so
 * what the window holds is its own.
 */
#pragma once

#include "game/core/text/date_time.h"
#include "game/ui/window.h"

namespace game {

// A forward declaration is enough, because this header only refers to the type by reference and
// through std::unique_ptr.
struct AccountBindInfo;

// Binds the platform's accounts, and chooses between two characters: the one playing here, and the one that an
// account was bound to before. Its panels are reached without a window, through the last one that was made.
class UUISDKLanding : public UUIAutoGenWindow {
 public:
  // Unscoped, so that a value converts to the plain int that HideOnePanel and PanelOf take: kLogin
  // is 0 and kBindPanel is 3.
  enum PanelIndex { kLogin, kCharacterInfo, kSecondConfirm, kBindPanel };

  static void ChangeBlind(std::string_view platform, bool is_bound, int type);
  static void ChangeText(Ref<Text> text, bool is_bound);
  static void ShowDiffCharacterInfo(const AccountBindInfo& other);
  static void C2SChooseOneCharacter(const AccountBindInfo& chosen);
  static void HideOnePanel(int index);
  static void CloseAllPartPanel();
  static void ChangeLoginPosition(int where);
  // The local time of so many seconds after 1970-01-01.
  static DateTime ConvertLongToDateTime(int64_t seconds);

  UUISDKLanding();
  // Must be defined where AccountBindInfo is complete, since destroying the unique_ptr members
  // deletes such records. The constructor needs the complete type for the same reason.
  ~UUISDKLanding() override;

  void LandBtOnclcik();

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  // The controls of a character's card.
  struct Card {
    // The cards for this, that and the chosen character have the same five controls, so one static
    // FillCard can serve a card without knowing which it is.
    Ref<Text> name, level, exp;
    Ref<Image> fill, bar;
  };
  static Ref<UUISDKLanding> Last();
  static void FillCard(const Card& card, const AccountBindInfo& info);
  Ref<Node> PanelOf(int index) const;
  void Confirm();

  // The characters of the two cards, and the one chosen for the confirmation.
  std::unique_ptr<AccountBindInfo> this_info_, that_info_, chosen_info_;

  // Unlike the controls below, it has no name to be bound by, so it stays unset until code assigns
  // it.
  Ref<Canvas> login_canvas_;
  // The string is the name that a control is bound by. Odd spellings such as "chosserthis" or
  // "SecondComfirm" are part of that key, so a change here has to be matched in the layout.
  Control<UiRect> login_{this, "Login"};
  Control<Button> close_login_{this, "closelogin"};
  Control<Text> text1_{this, "Text1"};
  Control<Button> open_binding_{this, "login"};
  Control<Text> open_binding_text_{this, "logintext"};

  Control<UiRect> character_info_{this, "CharacterInfo"};
  Control<Text> character_title_{this, "titlecharacterinfo"};
  Control<Text> character_notice_{this, "noticeinfo"};
  Control<Button> close_character_info_{this, "closecharacterinfo"};
  Control<UiRect> this_card_{this, "thisp"};
  Control<Text> this_head_{this, "text1this"};
  Control<Text> this_status_{this, "text2this"};
  Control<Text> this_name_{this, "namethis"};
  Control<Button> choose_this_{this, "chosserthis"};
  Control<Text> choose_this_text_{this, "Textthis"};
  Control<Image> this_bar_{this, "slidervalue"};
  Control<Button> city_info_tip_{this, "BtnShowCityInfoTip"};
  Control<Text> this_level_{this, "lv"};
  Control<Image> this_fill_{this, "Fill"};
  Control<Text> this_exp_{this, "exp"};
  // Mirrors the controls of the first card; the names that are not worded "that" take the suffix
  // 1, as "lv1" does beside "lv".
  Control<UiRect> that_card_{this, "thatp"};
  Control<Text> that_head_{this, "text1that"};
  Control<Text> that_status_{this, "text2that"};
  Control<Text> that_name_{this, "namethat"};
  Control<Button> choose_that_{this, "chosserthat"};
  Control<Text> choose_that_text_{this, "Textthat"};
  Control<Image> that_bar_{this, "slidervalue1"};
  Control<Text> that_level_{this, "lv1"};
  Control<Image> that_fill_{this, "Fill1"};
  Control<Text> that_exp_{this, "exp1"};

  Control<UiRect> second_confirm_{this, "SecondComfirm"};
  Control<Button> close_second_confirm_{this, "closeSecondComfirm"};
  Control<Text> confirm_title_{this, "titlesecondconfirm"};
  Control<Text> confirm_title2_{this, "titlesecondconfirm2"};
  Control<Text> chosen_name_{this, "choosename"};
  // The suffix 2 marks the controls of the confirmation's card, the third set with the shape of
  // Card.
  Control<Image> chosen_bar_{this, "slidervalue2"};
  Control<Text> chosen_level_{this, "lv2"};
  Control<Image> chosen_fill_{this, "Fill2"};
  Control<Text> chosen_exp_{this, "exp2"};
  Control<Button> confirm_{this, "chosser"};
  Control<Text> confirm_text_{this, "chooseText"};
  Control<InputField> input_{this, "InputField"};

  Control<Image> panel_{this, "Panel"};
  Control<Text> panel_title_{this, "TextName"};
  Control<Button> close_panel_{this, "Close"};
  Control<Button> facebook_{this, "faceBtn"};
  Control<Text> facebook_text_{this, "faceText"};
  Control<Button> google_{this, "googleBtn"};
  Control<Text> google_text_{this, "googleText"};
};

}  // namespace game
