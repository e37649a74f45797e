#pragma once
// The main window of both design modes: menus, toolbar, the pond network panel with its editor
// and diagram, the time-step field, the result pages on the preview and the project commands.
// It is the only modeless window; every other screen is shown modally over it, and its
// activation reloads, recalculates and redraws as the returning screen asked.
#include <array>

#include "platform/forms/vbforms.h"
#include "platform/dialogs/common_dialog.h"
#include "platform/printer/printer_control.h"
#include "platform/runtime/vb_array.h"
#include "ui/main/autodesign_panel.h"

namespace ui {

class ModelmenuForm : public vb::Form {
 public:
  ModelmenuForm();
  ~ModelmenuForm() override;

  // ---- menus ----
  vb::Menu mnuFile{*this, "mnuFile", "ﾌｧｲﾙ(&F)"};
  vb::Menu mnuFileNew{mnuFile, "mnuFileNew", "新規作成(&N)"};
  vb::Menu mnuFileOpen{mnuFile, "mnuFileOpen", "開く(&O)..."};
  vb::Menu mnuFileClose{mnuFile, "mnuFileClose", "閉じる(&C)"};
  vb::Menu mnuFileBar1{mnuFile, "mnuFileBar1", "-"};
  vb::Menu mnuFileSave{mnuFile, "mnuFileSave", "全データ上書き保存(&S)"};
  vb::Menu mnuFileSaveAs{mnuFile, "mnuFileSaveAs", "全データ名前を付けて保存(&A)..."};
  vb::Menu mnuFileBar0{mnuFile, "mnuFileBar0", "-"};
  vb::Menu mnuFileSaveOnly{mnuFile, "mnuFileSaveOnly", "個別データ上書き保存(&M)"};
  vb::Menu mnuFileSaveAsOnly{mnuFile, "mnuFileSaveAsOnly", "個別データ名前を付けて保存(&B)..."};
  vb::Menu mnuFileBar2{mnuFile, "mnuFileBar2", "-"};
  vb::Menu mnuFilePageSetup{mnuFile, "mnuFilePageSetup", "ﾌﾟﾘﾝﾀｰ設定(&U)...", "Ctrl+U"};
  vb::Menu mnuFilePrint{mnuFile, "mnuFilePrint", "印刷内容指定(&P)...", "Ctrl+P"};
  vb::Menu mnuFileBar3{mnuFile, "mnuFileBar3", "-"};
  vb::Menu mnuGraphFileOut{mnuFile, "mnuGraphFileOut", "グラフデータファイル出力(&G)", "Ctrl+G"};
  vb::Menu mnuFileBar4{mnuFile, "mnuFileBar4", "-"};
  vb::Menu mnuFileExit{mnuFile, "mnuFileExit", "終了(&X)"};
  vb::Menu mnuEdit{*this, "mnuEdit", "編集(&E)"};
  vb::Menu mnuKeisanSet{mnuEdit, "mnuKeisanSet", "池の再設定-横方向の池の削除(&I)"};
  vb::Menu mnuEditCopy{mnuEdit, "mnuEditCopy", "池の設定を残して全データ消去(&D)", "Ctrl+D"};
  vb::Menu mnuKeisan{*this, "mnuKeisan", "基準等の設定(&K)"};
  vb::Menu mnuKeisanOP{mnuKeisan, "mnuKeisanOP", "基本設定(&R)"};
  vb::Menu mnuKeisanKI{mnuKeisan, "mnuKeisanKI", "特殊基準のデフォルト値設定(&Z)"};
  vb::Menu mnuKeisanTa1Ta2{mnuKeisan, "mnuKeisanTa1Ta2", "Tarvo1,Tarvo2の切り替え"};
  vb::Menu mnuAnoKeisan{*this, "mnuAnoKeisan", "厳密解法以外の計算(&Q)"};
  vb::Menu mnuAnoKeisan2{mnuAnoKeisan, "mnuAnoKeisan2", "厳密解法以外の計算(&Y)", "Ctrl+Y"};
  vb::Menu mnuAnoGaide{*this, "mnuAnoGaide", "設計ガイド"};
  vb::Menu mnuAnoGaide1{mnuAnoGaide, "mnuAnoGaide1", "浸透施設と調節池の複合施設設定"};
  vb::Menu mnuAnoGaide2{mnuAnoGaide, "mnuAnoGaide2", "調節池の複合施設設定"};
  vb::Menu mnuAutoKeisan{mnuAnoGaide, "mnuAutoKeisan", "自動計算方法"};
  vb::Menu mnuHelp{*this, "mnuHelp", "ﾍﾙﾌﾟ(&H)"};
  vb::Menu mnuHelpContents{mnuHelp, "mnuHelpContents", "マニュアル(&L)"};
  vb::Menu mnuHelpSearchForHelpOn{mnuHelp, "mnuHelpSearchForHelpOn", "計算手順(&T)..."};
  vb::Menu Question{mnuHelp, "Question", "よくある質問集"};
  vb::Menu mnuHelpBar0{mnuHelp, "mnuHelpBar0", "-"};
  vb::Menu mnuHelpAbout{mnuHelp, "mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&V)"};

  vb::ImageList imlToolbarIcons{*this, "imlToolbarIcons"};
  vb::Toolbar tbToolBar{*this, "tbToolBar"};

  // ---- network panel ----
  vb::Frame Frame16{*this, "Frame16"};
  vb::Label Label12{Frame16, "Label12"};
  vb::ComboBox Combo2{Frame16, "Combo2"};
  vb::Label Label25{Frame16, "Label25"};
  vb::TextBox Text2{Frame16, "Text2"};
  vb::Frame Frame14{Frame16, "Frame14"};
  vb::CommandButton Command27{Frame16, "Command27"};
  vb::CommandButton Command1{Frame16, "Command1"};
  vb::ControlArray<vb::Label> Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
      Label5{"Label5"}, Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"},
      Label10{"Label10"};
  vb::ControlArray<vb::Line> Line1{"Line1"}, Line2{"Line2"}, Line3{"Line3"}, Line4{"Line4"}, Line5{"Line5"},
      Line6{"Line6"}, Line7{"Line7"}, Line8{"Line8"}, Line9{"Line9"};
  vb::ControlArray<vb::ComboBox> Combo1{"Combo1"};
  vb::Label Label26{Frame14, "Label26"};

  // ---- legend ----
  vb::Frame Frame1{*this, "Frame1"};
  vb::Label Label14{Frame1, "Label14"};
  vb::Label Label19{Frame1, "Label19"};
  vb::Label Label15{Frame1, "Label15"};
  vb::Label Label20{Frame1, "Label20"};
  vb::Label Label18{Frame1, "Label18"};
  vb::Label Label22{Frame1, "Label22"};

  // ---- result side ----
  vb::Frame Frame18{*this, "Frame18"};
  vb::OptionButton Option23{Frame18, "Option23"};
  vb::OptionButton Option28{Frame18, "Option28"};
  vb::OptionButton Option24{Frame18, "Option24"};
  vb::OptionButton Option25{Frame18, "Option25"};
  vb::OptionButton Option26{Frame18, "Option26"};
  vb::OptionButton Option27{Frame18, "Option27"};
  vb::PrinterControl Printer2{*this, "Printer2"};
  vb::Frame Frame15{*this, "Frame15"};
  vb::OptionButton Option21{Frame15, "Option21"};
  vb::OptionButton Option22{Frame15, "Option22"};
  vb::Frame Frame17{*this, "Frame17"};
  vb::ControlArray<vb::Label> Label24{"Label24"};
  vb::CommandButton Command5{*this, "Command5"};
  vb::CommandButton PrintPage{*this, "PrintPage"};
  vb::CommandButton CopyPage{*this, "CopyPage"};
  vb::CommandButton Ok{*this, "Ok"};
  vb::CommandButton Command6{*this, "Command6"};
  vb::ProgressBar Progress1{*this, "Progress1"};
  vb::Label Label27{*this, "Label27"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label35{*this, "Label35"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  // The automatic-design panel's frames, on this window (reached as AutoDesign).
  AutoDesignPanel AutoPanel{*this};

  // ---- procedures other screens and the automatic design call ----
  void Printerprintm(vb::Integer ITMD);
  void TOKUSHU();
  void MenuFnameS();
  void Nashing(vb::Integer Hani, const vb::String& TrFa);
  void LabelClick(vb::Single LabelNo, vb::Single IndexNo, vb::Integer IZikeInKei);
  void Settei();
  void IKEBHYOJI(vb::Integer ISET);
  void IKEKAKUTEI();
  void NetworkPondDefaults();
  void SETBACK();
  void ISESEN(vb::Integer mode);
  void EnterPondSetupMode();
  void CaptionNetworkLegend();
  void Bancolor(vb::Single first, vb::Single last);
  void Bancolor2(vb::Integer Modori);
  void Fbold(vb::Integer stage, vb::Integer index, vb::Integer ICLS);
  void DATASORT();
  void ClearAllProjectData();
  void OptionNewSet(vb::Integer IFIRST);
  void ShowTimeStep(vb::Single step);
  void KeepAcceptedTimeStep(bool selectForRetyping);

  // Menu and button handlers (also run by the toolbar, the activation and the exit).
  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFileSaveOnly_Click();
  void mnuFileSaveAsOnly_Click();
  void mnuFileNew_Click();
  void mnuFileClose_Click();
  void mnuFileExit_Click();
  void mnuFilePrint_Click();
  void mnuKeisanSet_Click();
  void mnuKeisanTa1Ta2_Click();
  void mnuEditCopy_Click();
  void mnuAnoKeisan2_Click();
  void Command1_Click();
  void Command6_Click();
  void Command27_Click();
  void Command27_MouseUp();
  void Combo1_Click(vb::Integer Index);
  void Combo2_Click();
  void Ok_Click();
  void Option27_Click();
  void Label24_Click(vb::Integer Index);
  void tbToolBar_ButtonClick(const vb::String& key);
  void HelpViewer(const vb::String& fileName);

  // The pond label of a stage (1-10) at a position (1-10); nullptr where none exists.
  vb::Label* PondLabel(long stage, long position);
  vb::Line* PondLine(long stage, long position);

  // Form-level values (fresh on every load of the window object).
  vb::Integer ExitAllowed = 0;
  vb::Integer ReloadingForm = 0;
  vb::Single LastShownTimeStep = 0;
  vb::Single AcceptedTimeStep = 0;
  vb::Integer PreviousPrintPart = 0;
  vb::Integer ProjectLoaded = 0;
  vb::Integer AutoCalcMenuChosen = 0;
  vb::Integer AutoCalcMenuChoice = 0;
  vb::String CaptionCriteriaText;
  vb::Integer CaptionHasCriteria = 0;
  vb::Single DisplayedDataVersion = 0;
  vb::String HydroModeCaption;
  vb::String PdfViewerPath;
  vb::Array<vb::Integer, 2> PondRemovalMark;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(vb::Integer& Cancel, vb::Integer UnloadMode) override;
  void Form_Unload(vb::Integer& Cancel) override;
  void Form_Resize() override;

 private:
  friend void WireSecondaryCommands(ModelmenuForm& f);
  friend void WirePageChoices(ModelmenuForm& f);
  void LayOut();
  void FinishActivation();
  // Asks to save changed settings and unsaved automatic results (kind: LeaveKind): kGoOn,
  // kSavedOnYes (the open command then clears instead of opening) or kSaveFailed when a save
  // the user asked for was not written (the caller keeps the data).
  static constexpr int kGoOn = 0, kSavedOnYes = 1, kSaveFailed = 2;
  int AskToSaveBeforeLeaving(int kind);
  bool ProjectSaveAs();
  bool PondSaveAs();
  void WireHandlers();
  void InstallCalcHooks();
  void RunCalculation();
  void RecalculateChangedInput();
  void ApplyModeMenus();
  void ShowAutoPanel(bool visible);
  bool AutoPanelVisible();
  void PrepareAutoPanel();
  bool SaveAsByNetworkSize();
  void ShowInputGuide();
  void PlaceCentred(long stage, long count);
  void StageSetupClick(long stage, long position);
  void RestorePrinter();
  void ChoosePage(vb::Integer part);
  bool PageAllowed(vb::Integer part, bool withMessages);
  void Option21_Click();
  void Option22_Click();
  void OrientationReleased();
  void PrintPage_Click();
  void CopyPage_Click();
  void Text2_GotFocus();
  void Text2_KeyDown(vb::Integer& KeyCode);
  void Text2_LostFocus();
  void PointerAll(vb::Integer pointer);
  void OpenPondMenu();
  vb::ControlArray<vb::Label>* StageLabels(long stage);
  vb::ControlArray<vb::Line>* StageLines(long stage);
};

inline vb::FormRef<ModelmenuForm> Modelmenu;

// ---- rules of the window, kept apart so that they can be checked alone ----
// The window title for the mode and the special criteria of the current data.
vb::String MainWindowTitle();
// The program version shown after the file name for a pond data version (0 none).
vb::Single DisplayedVersionOf(vb::Single dataVersion, vb::Integer designMode);
// The extension word and filter list of the open dialog for the mode and settings.
vb::String OpenExtension();
vb::String OpenFilter(const vb::String& extension);
// The refusal message of a time step (empty when accepted); the arrival check runs when a
// pond is current and its area and arrival time are above 0.
vb::String TimeStepRefusal(vb::Single step, bool checkArrival);
// Position of the k-th pond of a stage in the centred placement (5, 6, 4, 7, 3, ...).
long CentredPosition(long k);

}  // namespace ui
