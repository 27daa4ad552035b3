/*
 * Declares a window that edits a figure through lists of tiles, with one tile type and one table
 * manager for each list. An Init call on a tile takes an id and an action, and the tile keeps the
 * row it stands for as a member. When its toggle turns on, the stored select action reads that row
 * and hands it on, with the PutOn methods taking the same row types. The worn ids come back as
 * optionals, which FillList accepts directly to decide what starts switched on. The window also
 * holds the gate, the current tab and the current part, which its methods share.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/avatar/creation/character_gate.h"
#include "game/avatar/windows/figure_drag.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

using proto::AvatarParts;

// The main window of creation: the sex, the name and its dice, ready-made looks and the parts of the face and the
// body, a random look, and the start. It changes the gate's figure directly; only the start speaks to the server.
class UICreateCharacter : public UUIAutoGenWindow {
 public:
  enum FuntionType { fNone = 0, fPreInstall = 1, fFace = 2, fBody = 3 };
  enum LooksType { tAvatar = 0, tEquip = 1, tLooksGroup = 2 };
  static constexpr std::string_view Ani_danshoufeiwen = "Ani_danshoufeiwen";

  UICreateCharacter();

  void ChangeSex(proto::SexType sex);
  void ChangeQRSex(proto::SexType sex);
  void InitFunction(FuntionType tab);
  void RandomName();
  void ShowRace();
  void ShowPartner();
  void OnShareBtnClick();
  void ShowExquisite();
  // Returns a view that owns no characters, so whatever it points to must outlive the caller's
  // use, as a string literal like the constant above does.
  static std::string_view GetRandomAni();

  // The lists of looks.
  Ptr<const row::CharacterCreate> GetAvatarDataByAvatarType(AvatarParts part) const;
  void InitPreinstallData();
  void SelectedPreinstall(const row::LooksGroup& preset);
  bool ComparePreinstall(int32_t looks_id) const;
  void InitBodyData(AvatarParts part);
  void InitFaceData(AvatarParts part);
  void InitEyeData();
  void InitFeatureData();
  void InitBeardData();
  void RandomAvatar();
  // The picked id goes out through `id`, separately from the int result. Being const, the method
  // cannot reassign the window's own fields, so putting the look on is left to the caller.
  int RandomAvatarId(AvatarParts part, int32_t& id) const;

  bool Showing = false;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdateLanaguage() override;

 private:
  // A tile of a look list: its "ItemBG" toggle runs the select action when it turns on.
  struct Tile : UITableItem {
    void OnCreate() override;
    // Not virtual: a call through a plain Tile reference runs this version even for a tile type
    // that declares its own ToggleOn.
    void ToggleOn(bool on) { item_bg->SetOn(on); }

    Control<Toggle> item_bg{this, "."};
    // Holds -1 until the tile is given an id.
    int32_t ID = -1;

   protected:
    // Whether turning on makes the toggle's sound.
    virtual bool Sounds() { return true; }
    // Selecting gives the action the tile's row, if it has one.
    template <class Row>
    void Bind(const Ptr<const Row>& row, std::function<void(Ptr<const Row>)> action) {
      // The row is captured by reference and the action by value. `row` must therefore be a member
      // of this same tile, never a local or a temporary, because it is read at the moment of
      // selection and not now. In return, a row assigned later is picked up without binding again,
      // and a null row makes the selection do nothing. Copying a tile would copy the reference
      // too, leaving the copy's action reading the first tile's row.
      select_ = [&row, action = std::move(action)] {
        if (row && action) action(row);
      };
    }
    std::function<void()> select_;
  };
  // A ready-made look. Switched on by the program, it makes no sound.
  struct Yushe_ContentTableModel : Tile {
    // This action takes a reference where Bind expects one that takes a Ptr, so it cannot be
    // passed to Bind as it stands and needs a small wrapper that dereferences the row.
    void InitPreinstall(int32_t looks_id, std::function<void(const row::LooksGroup&)> action);
    // Hides the base ToggleOn instead of overriding it, so it must be called on this type for the
    // silent switching to apply.
    void ToggleOn(bool on);

    Ptr<const row::LooksGroup> looksGroupCfg;
    // Marks the next switching on as the program's own. It lasts for one question only, since
    // Sounds clears it.
    bool SystemOrder = false;
    Control<Image> picture{this, "YushePicture"};
    Control<Text> text{this, "YusheText"};

   private:
    // Asking has a side effect: with SystemOrder true the first call returns false and resets the
    // flag, and a second call returns true. Ask once for each switching on, or the sound meant to
    // be held back will be played.
    bool Sounds() override { return !std::exchange(SystemOrder, false); }
  };
  // A part of the face.
  struct Wuguan_ContentTableModel : Tile {
    void InitWuguan(int32_t avatar_id, std::function<void(Ptr<const row::Avatar>)> action);

    Ptr<const row::Avatar> avatar;
    Control<Image> picture{this, "WuguanPicture"};
  };
  // Adds nothing to the face tile. A type of its own gives the list a table manager of its own
  // type, while InitWuguan and the picture stay shared; the next type does the same.
  struct Eye_ContentTableModel : Wuguan_ContentTableModel {};
  struct Pupil_ContentTableModel : Wuguan_ContentTableModel {};
  struct HairStyle_ContentTableModel : Tile {
    void InitHair(int32_t avatar_id, std::function<void(Ptr<const row::Avatar>)> action);

    Ptr<const row::Avatar> avatar;
    // Kept on the tile itself, beside the select action that the base holds.
    std::function<void(Ptr<const row::Avatar>)> hairAction;
    Control<Image> picture{this, "WaiguanPicture"};
  };
  // A colour, shown as a swatch.
  struct Swatch : Tile {
    Ptr<const row::Avatar> avatar;
    Control<Image> swatch{this, "ColourItemBackground"};

   protected:
    // Protected, so that lists go through the InitColor of a concrete type, which fixes `is_skin`;
    // a caller cannot paint a hair colour by the skin's rule by mistake.
    void Paint(int32_t avatar_id, std::function<void(Ptr<const row::Avatar>)> action, bool is_skin);
  };
  struct HairColour_ContentTableModel : Swatch {
    void InitColor(int32_t avatar_id, std::function<void(Ptr<const row::Avatar>)> action) {
      Paint(avatar_id, std::move(action), false);
    }
  };
  // Its icon colour, else the skin's own.
  struct SkinColour_ContentTableModel : Swatch {
    void InitColor(int32_t avatar_id, std::function<void(Ptr<const row::Avatar>)> action) {
      Paint(avatar_id, std::move(action), true);
    }
  };
  struct Equip_ContentTableModel : Tile {
    void InitWaiguan(int32_t equip_id, std::function<void(Ptr<const row::Equip>)> action);

    Ptr<const row::Equip> equip;
    Control<Image> picture{this, "WaiguanPicture"};
  };

  void Init();
  void ShowPresets();
  // One tile for each choice of the part, the one worn switched on.
  template <class Model, class Init>
  void FillList(UITableManager<Model>& list, AvatarParts part, std::optional<int32_t> worn, Init init);
  // Takes no worn id and no init function, unlike FillList, so it suits tile types whose setup is
  // the same for the whole list.
  template <class Model>
  void FillParts(UITableManager<Model>& list, AvatarParts part);
  void PutOn(Ptr<const row::Avatar> look, bool rebuild);
  void PutOnEquip(Ptr<const row::Equip> piece);
  void OnTextWordChange();
  void RotationCharacter(DragState state, Vec2 pointer);
  void ClickCharacter();
  void MarkShownLists();
  void ShowTab(FuntionType tab, CharacterGate::CameraState framing, bool random_ani);
  // Empty means that there is no worn id to report. The result has the type of FillList's `worn`,
  // so it can be passed on without turning absence into a special number.
  std::optional<int32_t> Worn(AvatarParts part) const;
  std::optional<int32_t> WornEquip(AvatarParts part) const;
  int PresetIndex() const;
  Coroutine PlayRandomAni();

  bool bRandomName_ = false;
  bool needRandom_ = false;
  bool needRandomAni_ = false;
  std::vector<Ptr<const row::PlayerName>> names_;
  std::vector<Ptr<const row::CharacterCreate>> preinstallCfgs_;
  FigureDrag drag_;
  Ref<CharacterGate> gate_;
  FuntionType funType_ = fNone;
  AvatarParts curAvatarToggle_ = proto::A_NON;
  // Four slots, each starting at -1 like a tile's ID. An index used here has to stay within 0 to
  // 3, as the array does not grow.
  std::array<int32_t, 4> curPreinstallID_{-1, -1, -1, -1};
  // A coroutine can go on after the call that started it, so its handle lives in the window rather
  // than in a local.
  CoroutineHandle random_ani_;

  // Each control is given its owner and the name of its element, so a name changed here must
  // change in the layout as well. Tiles pass themselves as owner, which is why two tile types can
  // both use "WaiguanPicture".
  Control<Node> operateRole_{this, "OperateRole"};
  Control<Button> back_{this, "Back"};
  Control<InputField> name_{this, "Name"};
  Control<Button> shaizi_{this, "Shaizi"};
  Control<Toggle> male_{this, "Male"}, female_{this, "Female"};
  Control<Button> next_{this, "Next"};
  Control<Toggle> yushe_{this, "Yushe"}, wuguan_{this, "Wuguan"}, waiguan_{this, "Waiguan"};
  Control<Node> wuguanFenlei_{this, "WuguanFenlei"}, waiguanFenlei_{this, "WaiguanFenlei"};
  Control<Toggle> face_{this, "Face"}, eye_{this, "Eye"}, eyebrows_{this, "Eyebrows"}, nose_{this, "Nose"};
  Control<Toggle> ear_{this, "Ear"}, lip_{this, "Lip"}, feature_{this, "Feature"};
  Control<Toggle> skin_{this, "Skin"}, hair_{this, "Hair"}, coat_{this, "Coat"}, trousers_{this, "Trousers"};
  Control<Toggle> shose_{this, "Shose"};
  Control<Node> yusheZu_{this, "YusheZu"}, wuguanZu_{this, "WuguanZu"}, eyeZu_{this, "EyeZu"}, hairZu_{this, "HairZu"};
  Control<Node> skinColorZu_{this, "SkinColorZu"}, equipZu_{this, "EquipZu"};
  Control<Button> random_{this, "Random"};
  Control<Button> import_{this, "Import"}, share_{this, "Share"}, adjustment_{this, "Adjustment"};
  Control<Text> importText_{this, "ImportText"}, shareText_{this, "ShareText"};
  Control<Button> faceDetectionBtn_{this, "FaceDetectionBtn"};
  Control<Text> faceDetectionBtnTF_{this, "FaceDetectionBtnTF"};
  // Every manager is tied to one tile type and one content element; a new list needs both, plus a
  // call that fills it.
  UITableManager<Yushe_ContentTableModel> Yushe_ContentTableManager{this, "Yushe_Content"};
  UITableManager<Equip_ContentTableModel> Equip_ContentTableManager{this, "Equip_Content"};
  UITableManager<Wuguan_ContentTableModel> Wuguan_ContentTableManager{this, "Wuguan_Content"};
  UITableManager<Eye_ContentTableModel> Eye_ContentTableManager{this, "Eye_Content"};
  UITableManager<Pupil_ContentTableModel> Pupil_ContentTableManager{this, "Pupil_Content"};
  UITableManager<HairStyle_ContentTableModel> HairStyle_ContentTableManager{this, "HairStyle_Content"};
  UITableManager<HairColour_ContentTableModel> HairColour_ContentTableManager{this, "HairColour_Content"};
  UITableManager<SkinColour_ContentTableModel> SkinColour_ContentTableManager{this, "SkinColour_Content"};
};

}  // namespace game
