// Every caption of every landed screen fits its control: labels, frame captions, options and check
// boxes are measured with the font metrics of the display against their size, in each state the
// screen shows them. A new screen is one more row of kScreens (see src/platform/forms/README.md).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "animation/animation.h"
#include "animation/animation_fixture.h"
#include "app/frm_version_info.h"
#include "app/sekkeishurui.h"
#include "app/ta1ta2menu.h"
#include "app/tarvo_gamen.h"
#include "app/z_kizyun.h"
#include "app/z_option.h"
#include "app/app_fixture.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/print_settings.h"
#include "model/simple_method_results.h"
#include "model/pond_arrays.h"
#include "model/screen_state.h"
#include "model/project_state.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "model/print_option_state.h"
#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "tools/core/probability_rainfall.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/rain_conditions.h"
#include "model/shell_state.h"
#include "river/kadojiseki.h"
#include "river/kadokouu.h"
#include "ui/pond/jiseki.h"
#include "ui/pond/kouujoken.h"
#include "platform/forms/qt_support.h"
#include "print/forms/kprinter.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"
#include "platform/gui/ink.h"
#include "ui/main/modelmenu.h"
#include "ui/facilities/horyusisetu_disp.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/facilities/jido_disp.h"
#include "ui/facilities/sinto_disp.h"
#include "ui/pond/hfv.h"
#include "ui/pond/tarvo2_ikadojoken.h"
#include "ui/pond/tarvo2_iryuryo.h"
#include "ui/pond/tarvo2_isekijoken.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/modelinput_usui.h"
#include "river/kadohoryusisetu.h"
#include "river/kadojoken.h"
#include "tools/oorfis.h"
#include "tools/ssintokeisu.h"
#include "tools/ikyodo1.h"
#include "tools/ikyodo1input.h"
#include "tools/ikyodo2.h"
#include "tools/rrl_ryuiki.h"
#include "tools/ritinput.h"
#include "tools/ritkotae.h"
#include "tools/rrl_syusei.h"
#include "tools/ssintoryo.h"
#include "tools/ssintoshurui.h"
#include "tools/etsuryu_zeki.h"
#include "tools/ghaisui.h"
#include "tools/futoryu_keisan.h"
#include "engine/nonuniform_flow_file.h"
#include "tools/gkaninp2.h"
#include "tools/gkaninpoff.h"
#include "tools/gkanoffgraph.h"
#include "tools/gteigenryoff.h"
#include "tools/gteigenryo.h"
#include "tools/gteigenryos.h"
#include "tools/combo_facility_fixture.h"
#include "tools/gkaninp.h"
#include "tools/gkanshurui.h"
#include "tools/kouzibaki.h"
#include "tools/core/spillway_example.h"
#include "tools/z_sonota_keisan.h"
#include "tools/tdoken.h"
#include "tools/timeshurui.h"
#include "tools/tkadoya.h"
#include "tools/truciha.h"
#include "tools/ttokraben.h"
#include "ui/options/gatomenu.h"
#include "ui/main/autodesign_panel.h"
#include "ui/options/ritprint.h"
#include "ui/options/zprigraph.h"
#include "ui/options/zprintout.h"
#include "ui/options/zpriset.h"
#include "ui/pond/file_dialog.h"
#include "ui/pond/fileout.h"
#include "ui/pond/hydo_gamen_input.h"
#include "ui/pond/ksogofileout.h"
#include "ui/pond/z_input.h"
#include "ui/pond/zike_in_kei.h"
#include "tools/ptaisajokyo.h"
#include "tools/ptaisakouku.h"
#include "tools/ptaisashurui.h"

namespace {

using apptest::AppTest;

// Measures the visible captions of a form as it stands; `state` names the screen and its state.
using Check = std::function<void(vb::Form& form, const std::string& state)>;

// A raised digit (the 3 of m3, a small label over the blank its caption leaves) stands in front of
// that caption without covering or overprinting any of its text.
void CheckRaisedDigits(vb::Form& form, const std::string& state) {
  // The outer loop looks for the raised digits and the inner one for the captions they stand in. A
  // digit is recognised by its look alone: a visible label of one numeric character in a font of
  // at most 6, so a larger one-digit label is not tested.
  for (vb::Control* r : form.Controls()) {
    auto* raised = qobject_cast<QLabel*>(r->Widget());
    if (!raised || !r->EffectivelyVisible() || r->FontSize() > 6 || raised->text().size() != 1 ||
        !raised->text()[0].isDigit())
      continue;
    // Label positions are relative to the parent, so two rectangles can be compared only between
    // labels of the same parent. Captions shorter than two characters are passed over, which also
    // keeps two raised digits from being tested against each other.
    for (vb::Control* b : form.Controls()) {
      auto* base = qobject_cast<QLabel*>(b->Widget());
      if (b == r || !base || !b->EffectivelyVisible() || base->parentWidget() != raised->parentWidget() ||
          base->text().size() < 2 || !base->geometry().intersects(raised->geometry()))
        continue;
      // An empty box means that drawing the digit changed nothing on the screen, so something lies
      // over it or it has no ink.
      const inktest::Drawn d = inktest::DrawnBy(*r);
      EXPECT_FALSE(d.box.isEmpty()) << state << ": " << r->Name() << " is hidden";
      // The caption's area is moved into the parent's coordinates, drawn in by one pixel on each
      // side and cut down to what the digit touched. When the two do not meet, the rectangle is
      // empty and the loops below do not run.
      const QRect text = base->contentsRect().translated(base->pos()).adjusted(1, 1, -1, -1) & d.box;
      int covered = 0;
      for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x) covered += d.Changed(x, y) && inktest::Dark(d.without, x, y);
      EXPECT_EQ(covered, 0) << state << ": " << r->Name() << " \"" << raised->text().toStdString() << "\" lies on " << covered << " px of the text of "
                            << b->Name() << " \"" << base->text().toStdString() << "\"";
    }
  }
}

// Passed to the rows of kScreens as their Check. It uses EXPECT throughout, so one run lists the
// misfits of a state together instead of stopping at the first. It measures the form exactly as it
// stands, which leaves it to the row to bring up the state and to give it a name.
void CheckCaptions(vb::Form& form, const std::string& state) {
  // Every screen in every state, for review (TARVO_SCREENSHOT_DIR).
  QString file = QStringLiteral("fit_") + vb::Q(state);
  // The state becomes a file name, so blanks and the characters / : ( ) turn into underscores:
  // "Modelmenu automatic design pond 10-10" gives fit_Modelmenu_automatic_design_pond_10-10.
  // States that differ only in these characters would share a name.
  file.replace(QRegularExpression(QStringLiteral("[ /:()]")), QStringLiteral("_"));
  vb::ScreenDriver::SaveScreenshot(form, vb::S(file));
  CheckRaisedDigits(form, state);
  for (vb::Control* c : form.Controls()) {
    QWidget* w = c->Widget();
    // Hidden controls are left out, so a caption that appears only after a click is measured only
    // if the row makes that click or shows the control itself.
    if (!w || !c->EffectivelyVisible()) continue;
    // Members of a control array share a name, so the index is added, as in Option1(3); a negative
    // index marks a control outside an array.
    const std::string where = state + ": " + c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // A label without text or with a picture has no caption to measure.
      if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
      if (label->wordWrap()) {
        // A wrapping label breaks its text at its width, so a text that is too long shows up as
        // missing height. The height is asked for at the width the label really has.
        const int needed = label->heightForWidth(w->width());
        EXPECT_LE(needed, w->height()) << where << " \"" << label->text().toStdString() << "\" needs " << needed
                                       << " px of height, has " << w->height();
      } else {
        // Without wrapping the text stays on its lines and is cut at the side, so the width is
        // what counts here.
        const QSize needed = label->sizeHint();
        EXPECT_LE(needed.width(), w->width()) << where << " \"" << label->text().toStdString() << "\" needs "
                                              << needed.width() << " px, has " << w->width();
      }
    } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
      // Both classes tested above derive from QAbstractButton, which is where the text comes from.
      const auto* b = static_cast<QAbstractButton*>(w);
      if (b->text().isEmpty()) continue;
      // The size hint covers the round or square mark and its gap as well as the text, which the
      // text's width alone would miss.
      const QSize needed = w->sizeHint();
      EXPECT_LE(needed.width(), w->width()) << where << " \"" << b->text().toStdString() << "\" needs "
                                            << needed.width() << " px, has " << w->width();
      // The height is worked out from the lines of the caption: one line break means two lines, so
      // a font 12 px high needs 24 px.
      EXPECT_LE(QFontMetrics(w->font()).height() * (1 + b->text().count('\n')), w->height())
          << where << " \"" << b->text().toStdString() << "\" is cut at the bottom";
    } else if (auto* frame = dynamic_cast<vb::Frame*>(c); frame && !frame->Caption().empty() && frame->BorderStyle() == 1) {
      // The frame sets its caption into the top edge 10 px from the left, with 2 px either side.
      QString text = vb::Q(frame->Caption());
      // An ampersand marks the access key and is not drawn, while a doubled one is drawn once. The
      // pattern removes an ampersand that no other follows: "&File" becomes "File" and "A&&B"
      // becomes "A&B".
      text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
      // The 14 is the 10 px on the left plus 2 px on either side of the text; a caption 86 px wide
      // needs a frame of 100 px.
      const int needed = QFontMetrics(w->font()).horizontalAdvance(text) + 14;
      EXPECT_LE(needed, w->width()) << where << " \"" << frame->Caption() << "\" needs " << needed << " px, has "
                                    << w->width();
    }
  }
}

// Shows a modal screen, lets `states` bring it into each state it measures, and closes it.
template <class F>
void Modal(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& states) {
  // The states run as the script of the modal form. The form is unloaded afterwards only if it is
  // still loaded, since a click in the script may have closed it; left open, it would keep the
  // modal call from returning.
  ui.ShowModal<F>(screen, [&](F& f) {
    states(f);
    if (f.Loaded()) f.Unload();
  });
}

// A probability-rainfall record of d durations of 15 years.
void ProbabilityRainRecord(int d) {
  using namespace model;
  CalcGroupKind = 9;
  RainProbCaption = "確率雨量  tokyo.rid";
  RainProbPlotting = 1;
  // The clearing and the dimensioning stand before the loops, which write into these arrays for
  // durations 1 to d and years 1 to 15.
  RitTeisu();
  ClearProbabilityRainData();
  DimensionProbabilityRainArrays(1);
  RainProbMethod = RainProbCalendar = RainProbDurationUnitKind = RainProbPointMode = RainProbFormulaKind = 1;
  RainProbDurationUnit = "分";
  RainProbDurationCount = static_cast<vb::Integer>(d);
  RainProbYearCount = 15;
  RainProbCurrentDuration = 1;
  for (long j = 1; j <= d; ++j) {
    // The durations are 10, 20, 30 minutes and so on, in the unit set above.
    RainProbDurations(j) = static_cast<vb::Integer>(10 * j);
    for (long i = 1; i <= 15; ++i) {
      // The dates run from S45.07.01 to S59.07.01, written in the Japanese era, which is the form
      // the era state of RitInput shows.
      RainProbDates(j, i) = "S" + std::to_string(44 + i) + ".07.01";
      // Since 7 and 15 have no common divisor, (i * 7) % 15 takes each value from 0 to 14 once, so
      // the years differ and are not in order of size. For j = 1 the first year gives 8 + 21 + 1 =
      // 30 and the fifteenth 8 + 0 + 3 = 11. The first two terms grow with j, so a longer duration
      // always has more rain in the same year.
      RainProbRainfall(j, i) = static_cast<float>(8 * j + 3 * j * ((i * 7) % 15) + i % 4);
    }
  }
}

// A row owns its whole scene: it sets the model values the screen reads, opens the form, calls
// check once for each state and closes the form again. The name also becomes part of the test's
// name, so it must be unique and consist of letters, digits and underscores.
struct Screen {
  const char* name;
  std::function<void(vb::ScreenDriver& ui, const Check& check)> show;
};

// Every row runs as a test of its own, on the pond set up by the test body. The model values are
// global, so many rows put back at their end what they changed; a row that sets a mode or a count
// should do the same, in case a later one takes the usual value for granted.
const Screen kScreens[] = {
    {"TarvoGamen",
     [](vb::ScreenDriver& ui, const Check& check) {
       app::TarvoGamenForm& f = app::TarvoGamen.Get();
       // This form is loaded and unloaded by hand instead of going through Modal.
       f.Load();
       f.Label1.SetVisible(true);  // the note shown when the coefficient file is there
       check(f, "TarvoGamen");
       f.Unload();
       ui.Settle();
     }},
    {"Ta1Ta2Menu",
     [](vb::ScreenDriver& ui, const Check& check) {
       Modal<app::Ta1Ta2MenuForm>(ui, app::Ta1Ta2Menu, [&](app::Ta1Ta2MenuForm& f) { check(f, "Ta1Ta2Menu"); });
     }},
    {"Modelmenu",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The main menu is shown without a modal script, so the row drives it step by step and has
       // to unload it itself.
       ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
       check(m, "Modelmenu loaded");
       {
         // The automatic-design menu with each group of its sizes.
         ui::AutoDesignPanel& p = m.AutoPanel;
         p.Frame2.SetVisible(true);
         p.Frame2.SetHeight(2120);
         // The panel's controls are shown directly, so its frames can be measured without running
         // an automatic design.
         for (vb::Control* c : std::initializer_list<vb::Control*>{&p.Command2, &p.Command7, &p.Command9, &p.Command11})
           c->SetVisible(true);
         // The groups take turns on the panel, so each is measured alone; shown together they
         // would not form a state of the screen.
         const std::vector<std::vector<vb::Control*>> groups = {
             {&p.Label33, &p.Text4, &p.Label32, &p.Text5},
             {&p.Label31, &p.Text6, &p.Label30, &p.Text7, &p.Shape3},
             {&p.Label29, &p.Text8, &p.Shape1, &p.Line21}};
         int n = 0;
         for (const auto& group : groups) {
           // Called before each group shows its controls, and once more after the last, so that
           // one group does not stay visible during the next measurement.
           p.JidoLabelTF("false");
           for (vb::Control* c : group) c->SetVisible(true);
           // The running number keeps the three states apart, both in the failure text and in the
           // name of the screenshot.
           check(m, "Modelmenu automatic design " + std::to_string(++n));
         }
         p.JidoLabelTF("false");
         // The frames' captions with the widest pond number.
         const vb::Integer stage = model::CurrentStage, column = model::CurrentColumn;
         // The frame captions contain the pond's number, and 10-10 is wider than a one-digit pair.
         // Jmenuno has to run after the change to write the captions, and again after the old
         // position is put back, or the panel would keep speaking of pond 10-10.
         model::CurrentStage = model::CurrentColumn = 10;
         p.Jmenuno();
         check(m, "Modelmenu automatic design pond 10-10");
         model::CurrentStage = stage;
         model::CurrentColumn = column;
         p.Jmenuno();
         // The setting frames, one at a time as their buttons show them.
         p.Frame3.SetVisible(true);
         check(m, "Modelmenu automatic design limits");
         p.Frame3.SetVisible(false);
         // List positions count from 0, so this is the fourth entry. It is chosen before Frame4 is
         // measured.
         p.Combo3.SetListIndex(3);
         p.Frame4.SetVisible(true);
         check(m, "Modelmenu automatic design volume multiple");
         p.Frame4.SetVisible(false);
         // The result frame with the widest texts the run writes, for the orifice and the pond search.
         p.Frame2.SetVisible(false);
         p.Frame5.SetVisible(true);
         p.Label37.SetVisible(true);
         p.Label47.SetVisible(true);
         // The texts are put straight into the result labels, so the widest cases are measured
         // without searching for a design that produces them.
         const std::pair<const char*, vb::Label*> results[] = {
             {"9999.999", &p.Label49}, {"Over", &p.Label53},          {"9999.999", &p.Label34},
             {"Over", &p.Label42},     {"9,999,999.99", &p.Label38}, {"9,999,999.99", &p.Label39},
             {"Qc=999.999", &p.Label40}, {"HWL=9999.999", &p.Label41}};
         for (const auto& [text, label] : results) label->SetCaption(text);
         p.Label43.SetCaption("最下段ｵﾘﾌｨｽ形状");
         p.Label44.SetCaption("φ9.999(m)(9.999×9.999)");
         p.Label47.SetCaption("φ9.999(m)(9.999×9.999)");
         // Label46 belongs to the pond search and is hidden for the orifice result; further down
         // it is shown, and Label44 and Label45 are hidden instead. Both results share Frame5, so
         // they are measured one after the other.
         p.Label46.SetVisible(false);
         check(m, "Modelmenu automatic design orifice result");
         p.Label43.SetCaption("池の水位-容量");
         p.Label44.SetVisible(false);
         p.Label45.SetVisible(false);
         p.Label46.SetVisible(true);
         p.Label47.SetCaption("条件を満たす値が見つかりません");
         check(m, "Modelmenu automatic design pond result");
         p.Frame5.SetVisible(false);
       }
       ui.ChooseMenu(m.mnuFileNew);
       // The number is set as text and the click handler is then called by name, so the form
       // reacts to it as to a choice from the list.
       m.Combo2.SetText(" 3");
       m.Combo2_Click();
       check(m, "Modelmenu setting up");
       ui.Click(m.Command27);
       check(m, "Modelmenu confirmed");
       ui.ChooseMenu(m.mnuKeisanSet);
       check(m, "Modelmenu removal");
       // -1 is the True of Visual Basic. The flag is set before each of the two unloads, the
       // second time on the form opened for the other mode.
       ui::Modelmenu->ExitAllowed = -1;
       ui::Modelmenu.Unload();
       // The mode is changed while the menu is unloaded, so that the next Show builds it for mode
       // 1.
       model::DesignMode = 1;
       ui::ModelmenuForm& t2 = ui.Show(ui::Modelmenu);
       ui.ChooseMenu(t2.mnuFileNew);
       check(t2, "Modelmenu TARVO2");
       ui::Modelmenu->ExitAllowed = -1;
       ui::Modelmenu.Unload();
       model::DesignMode = 2;
     }},
    {"frmVersionInfo",
     [](vb::ScreenDriver& ui, const Check& check) {
       Modal<app::FrmVersionInfoForm>(ui, app::frmVersionInfo, [&](app::FrmVersionInfoForm& f) { check(f, "frmVersionInfo"); });
     }},
    {"Sekkeishurui",
     [](vb::ScreenDriver& ui, const Check& check) {
       for (vb::Integer mode : {2, 1}) {
         // Set before the form opens, once for each mode. The loop ends in mode 1, which is why
         // mode 2 is restored after it.
         model::DesignMode = mode;
         Modal<app::SekkeishuruiForm>(ui, app::Sekkeishurui, [&](app::SekkeishuruiForm& f) {
           check(f, "Sekkeishurui mode " + std::to_string(mode));
         });
       }
       model::DesignMode = 2;
     }},
    {"ZOption",
     [](vb::ScreenDriver& ui, const Check& check) {
       Modal<app::ZOptionForm>(ui, app::ZOption, [&](app::ZOptionForm& f) {
         // The choice is clicked even where it may already be set, so the state measured does not
         // depend on the value the form opened with.
         ui.Click(f.Option24);
         check(f, "ZOption しない");
         ui.Click(f.Option25);
         check(f, "ZOption する(従来)");
       });
     }},
    {"ZOptionT2",
     [](vb::ScreenDriver& ui, const Check& check) {
       Modal<app::ZOptionT2Form>(ui, app::ZOptionT2, [&](app::ZOptionT2Form& f) {
         ui.Click(f.Option24);
         check(f, "ZOptionT2 しない");
         ui.Click(f.Option25);
         check(f, "ZOptionT2 する(従来)");
       });
     }},
    {"ZKizyun",
     [](vb::ScreenDriver& ui, const Check& check) {
       Modal<app::ZKizyunForm>(ui, app::ZKizyun, [&](app::ZKizyunForm& f) {
         check(f, "ZKizyun");
         // The second state exists only after this click, so the form is measured once before it
         // and once after.
         ui.Click(f.Option19);
         check(f, "ZKizyun 熊本県ピークカット");
       });
     }},
    {"ZKizyunT2",
     [](vb::ScreenDriver& ui, const Check& check) {
       Modal<app::ZKizyunT2Form>(ui, app::ZKizyunT2, [&](app::ZKizyunT2Form& f) { check(f, "ZKizyunT2"); });
     }},
    {"Kouujoken",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The 96 hours, the two formulas and the negative b are chosen to bring up many fields at
       // once; the b of -40 also fills the place of the sign. The two clicks that follow take the
       // same form on to the other waveforms.
       model::PondCatchmentArea(1, 1) = 0;
       model::PondRainDurationHours(1, 1) = 96;
       model::PondDurationChoice(1, 1) = 1;
       model::PondRainWaveform(1, 1) = 2;
       model::PondIntensityFormulaCount(1, 1) = 2;
       model::SetPondFormula1({5000, -40, 3, 4});
       Modal<ui::KouujokenForm>(ui, ui::Kouujoken, [&](ui::KouujokenForm& f) {
         check(f, "Kouujoken central 96 h two formulas");
         ui.Click(f.Option4);
         check(f, "Kouujoken Ishiguro");
         ui.Click(f.Option5);
         check(f, "Kouujoken recorded");
       });
     }},
    {"KadoKouu",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The same rain as in the row before, but written to the river's record instead of the
       // pond's arrays. The junction of 180 minutes divides the 96 hours between the two formulas.
       const model::RainfallRecord& r = model::RiverRainfall();
       r.Waveform() = 2;
       r.Hours() = 96;
       r.Choice() = 1;
       r.Count() = 2;
       r.Junction() = 180;
       r.formula1.Set({5000, -40, 3, 4});
       Modal<river::KadoKouuForm>(ui, river::KadoKouu, [&](river::KadoKouuForm& f) {
         check(f, "KadoKouu central 96 h two formulas");
         ui.Click(f.Option4);
         check(f, "KadoKouu Ishiguro");
         ui.Click(f.Option5);
         check(f, "KadoKouu recorded");
       });
     }},
    {"Kadojiseki",
     [](vb::ScreenDriver& ui, const Check& check) {
       // Must stand before the form opens and goes back to 0 after it, so that the pattern choice
       // does not reach other screens.
       model::MieRainPatternUse = 2;
       Modal<river::KadojisekiForm>(ui, river::Kadojiseki, [&](river::KadojisekiForm& f) { check(f, "Kadojiseki"); });
       model::MieRainPatternUse = 0;
     }},
    {"horyusisetu",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::DesignMode = 2;
       // The kind, the counts and the caller are set together so that one opening shows the five
       // cases, the legend and the part for the calling tool at once.
       model::PondDesignKind(1, 1) = 1;
       model::PondOutletCount(1, 1) = 2;
       model::PondCaseCount(1, 1) = 5;
       model::MieFlowFormula = 1;
       model::ToolCallerCode = 4;
       model::OrificeShape = 1;
       Modal<ui::HoryusisetuForm>(ui, ui::Horyusisetu, [&](ui::HoryusisetuForm& f) {
         check(f, "horyusisetu five cases Mie legend inlet tool");
         for (vb::Integer shape = 0; shape <= 7; ++shape) {
           // The outlet type is written to the pond's array, and an entry in the grid then makes
           // the form handle its cells with that type. Going through 0 to 7 this way measures the
           // headings of eight shapes in one opening.
           model::PondOutletType(1, 1, 1, 1) = shape;
           f.fa.Select(0, 1);
           ui.Focus(f.fa);
           ui.Type(f.fa, "1");
           ui.Press(vb::vbKeyReturn);
           check(f, "horyusisetu headings of shape " + std::to_string(shape));
         }
       });
       model::MieFlowFormula = 0;
       model::DesignMode = 1;
       model::PondDesignKind(1, 1) = 11;
       // 1 stands for a pond with outlets and 2 for one without, as the state names say. The form
       // is opened anew for each, and the river level choice is clicked only in the first case.
       for (vb::Integer outlets : {1, 2}) {
         model::PondHasOutlets(1, 1) = outlets;
         Modal<ui::HoryusisetuForm>(ui, ui::Horyusisetu, [&](ui::HoryusisetuForm& f) {
           check(f, outlets == 1 ? "horyusisetu lateral with outlets" : "horyusisetu lateral without outlets");
           if (outlets == 1) {
             ui.Click(f.Option8);
             check(f, "horyusisetu lateral river level not considered");
           }
         });
       }
       // The mode and the pond's kind belong together: lateral kinds such as 11 go with mode 1, so
       // both are put back.
       model::DesignMode = 2;
       model::PondDesignKind(1, 1) = 1;
     }},
    {"horyusisetuSinto",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::DesignMode = 2;
       model::PondDesignKind(1, 1) = 1;
       model::PondOutletCount(1, 1) = 2;
       model::PondCaseCount(1, 1) = 5;
       model::FujiOutletCriterion = 1;
       model::ToolCallerCode = 4;
       model::OrificeShape = 1;
       // Codes 7 and 8 stand at the end because they are the weir codes and are handled in another
       // place than the rest.
       const vb::Integer codes[13] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 7, 8};
       Modal<ui::HoryusisetuSintoForm>(ui, ui::HoryusisetuSinto, [&](ui::HoryusisetuSintoForm& f) {
         check(f, "horyusisetuSinto five sections inlet tool");
         for (vb::Integer code : codes) {
           const bool weir = code == 7 || code == 8;
           // A weir code is stored under outlet 11 and its cell is in column 5; the other codes
           // use outlet 1 and column 3. The two choices must agree, or the click would land on a
           // cell whose type was not changed.
           model::PondOutletType(1, 1, weir ? 11 : 1, 1) = code;
           vb::Single x = 0, y = 0;
           // CellMiddle fills x and y with the centre of the cell, and the press and release at
           // that point make a real click, on which the form shows the sheet for the type.
           f.fa.CellMiddle(weir ? 5 : 3, 2, x, y);
           ui.MouseDown(f.fa, vb::vbLeftButton, 0, x, y);
           ui.MouseUp(f.fa, vb::vbLeftButton, 0, x, y);
           check(f, "horyusisetuSinto sheet of type " + std::to_string(code));
         }
       });
       model::FujiOutletCriterion = 0;
       model::PondOutletType(1, 1, 1, 1) = 1;
       model::DesignMode = 1;
       model::PondDesignKind(1, 1) = 11;
       for (vb::Integer outlets : {1, 2}) {
         model::PondHasOutlets(1, 1) = outlets;
         Modal<ui::HoryusisetuSintoForm>(ui, ui::HoryusisetuSinto, [&](ui::HoryusisetuSintoForm& f) {
           check(f, outlets == 1 ? "horyusisetuSinto lateral with outlets" : "horyusisetuSinto lateral without outlets");
         });
       }
       model::DesignMode = 2;
       model::PondDesignKind(1, 1) = 1;
     }},
    {"SintoDisp",
     [](vb::ScreenDriver& ui, const Check& check) {
       // Option1 is a control array, and its members 1 to 5 each bring up one case.
       Modal<ui::SintoDispForm>(ui, ui::SintoDisp, [&](ui::SintoDispForm& f) {
         for (vb::Integer k = 1; k <= 5; ++k) {
           ui.Click(f.Option1[k]);
           check(f, "SintoDisp case " + std::to_string(k));
         }
       });
       // The small explanatory forms are measured in this row too, so a failure in one of them is
       // reported under SintoDisp; the state name tells which form it was.
       Modal<ui::SintoDisp2Form>(ui, ui::SintoDisp2, [&](ui::SintoDisp2Form& f) { check(f, "SintoDisp2"); });
       Modal<ui::JidoDispForm>(ui, ui::JidoDisp, [&](ui::JidoDispForm& f) { check(f, "JidoDisp"); });
       model::FujiOutletCriterion = 1;
       for (int tag = 1; tag <= 8; ++tag) {
         // The tag is set before the form is shown, because one form serves all eight sheets and
         // the tag tells them apart.
         ui::HoryusisetuDisp->SetTag(std::to_string(tag));
         Modal<ui::HoryusisetuDispForm>(ui, ui::HoryusisetuDisp, [&](ui::HoryusisetuDispForm& f) {
           check(f, "horyusisetuDisp tag " + std::to_string(tag));
         });
       }
       model::FujiOutletCriterion = 0;
     }},
    {"hfv",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::DesignMode = 2;
       // The sediment volume, the pitch mode and the volume from the simple method each add
       // captions, and setting them together measures them in one opening.
       model::PondDesignKind(1, 1) = 1;
       model::PondSedimentVolumeConsidered(1, 1) = 1;
       model::PondVolumePitchMode(1, 1) = 2;
       model::ToolCallerCode = 9;
       model::LastSimpleVolume = 1000;
       Modal<ui::HfvForm>(ui, ui::Hfv, [&](ui::HfvForm& f) {
         check(f, "hfv sediment pitch simple volume");
         ui.Click(f.Option2);
         check(f, "hfv level and volume");
       });
       model::DesignMode = 1;
       model::PondDesignKind(1, 1) = 12;
       // One value feeds both settings: 1 means outlets and a discharge into the channel, 2 means
       // neither. That gives the two lateral states without mixing them.
       for (vb::Integer effect : {1, 2}) {
         model::PondHasOutlets(1, 1) = effect;
         model::PondDischargeToChannel(1, 1) = effect;
         Modal<ui::HfvForm>(ui, ui::Hfv, [&](ui::HfvForm& f) {
           check(f, effect == 1 ? "hfv lateral river level" : "hfv lateral without outlets");
         });
       }
       model::PondSedimentVolumeConsidered(1, 1) = 2;
       model::DesignMode = 2;
       model::PondDesignKind(1, 1) = 1;
     }},
    {"jiseki",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::InflowFormula = 0;
       // The form is opened once with pattern use 2 and once with 1, as the value is read for the
       // opening; the second state is the one with the Mie patterns.
       model::MieRainPatternUse = 2;
       Modal<ui::JisekiForm>(ui, ui::Jiseki, [&](ui::JisekiForm& f) { check(f, "jiseki"); });
       model::MieRainPatternUse = 1;
       Modal<ui::JisekiForm>(ui, ui::Jiseki, [&](ui::JisekiForm& f) { check(f, "jiseki Mie patterns"); });
       model::MieRainPatternUse = 0;
     }},
    {"Tarvo2Iryuryo",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::DesignMode = 1;
       // The arrays are dimensioned after the mode has changed, because their layout goes by the
       // mode, and before the pond's values are written, so that those land in the new arrays.
       model::DimensionPondArrays();
       model::PondDesignKind(1, 1) = 11;
       model::PondChannelInflowMethod(1, 1) = 2;
       Modal<ui::Tarvo2IryuryoForm>(ui, ui::Tarvo2Iryuryo, [&](ui::Tarvo2IryuryoForm& f) { check(f, "Tarvo2Iryuryo flows"); });
       model::PondChannelInflowMethod(1, 1) = 0;
       model::DesignMode = 2;
       model::PondDesignKind(1, 1) = 1;
     }},
    {"Tarvo2Ikadojoken",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::DesignMode = 1;
       model::DimensionPondArrays();
       // Kind 13 is the tracing one and 11 the other lateral kind; both go through the same
       // section states.
       for (vb::Integer kind : {11, 13}) {
         model::PondDesignKind(1, 1) = kind;
         model::PondStartSectionHqMode(1, 1) = 2;
         Modal<ui::Tarvo2IkadojokenForm>(ui, ui::Tarvo2Ikadojoken, [&](ui::Tarvo2IkadojokenForm& f) {
           check(f, kind == 13 ? "Tarvo2Ikadojoken tracing" : "Tarvo2Ikadojoken typed table");
           ui.Click(f.Option2);
           // A cell of the first section is selected first, so that Command3 has a row to open the
           // section entry for.
           f.fa.Select(1, 1);
           ui.Click(f.Command3);
           check(f, "Tarvo2Ikadojoken single section");
           ui.Click(f.Option4);
           check(f, "Tarvo2Ikadojoken compound section");
         });
       }
       model::PondStartSectionHqMode(1, 1) = 0;
       model::DesignMode = 2;
       model::PondDesignKind(1, 1) = 1;
     }},
    {"Tarvo2Isekijoken",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::DesignMode = 1;
       model::DimensionPondArrays();
       for (vb::Integer kind : {11, 13}) {
         model::PondDesignKind(1, 1) = kind;
         // These choices bring up the trapezoid and the pond's own slope, the longer variants of
         // the form; both return to 0 after the loop.
         model::PondSideWeirCoefChoice(1, 1) = 1;
         model::PondSideWeirSlopeChoice(1, 1) = 2;
         Modal<ui::Tarvo2IsekijokenForm>(ui, ui::Tarvo2Isekijoken, [&](ui::Tarvo2IsekijokenForm& f) {
           check(f, kind == 13 ? "Tarvo2Isekijoken tracing" : "Tarvo2Isekijoken trapezoid own slope");
         });
       }
       model::PondSideWeirCoefChoice(1, 1) = 0;
       model::PondSideWeirSlopeChoice(1, 1) = 0;
       model::DesignMode = 2;
       model::PondDesignKind(1, 1) = 1;
     }},
    {"Modelinput",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::PondDesignKind(1, 1) = 9;
       model::PeakCutMethod = 1;
       for (vb::Integer mode : {2, 1}) {
         model::DesignMode = mode;
         // The inflow formula follows the mode: 0 in mode 1 and 1 in mode 2. Three layouts in two
         // modes give six states, and the mode in the name keeps them apart.
         model::InflowFormula = mode == 1 ? 0 : 1;
         model::PondInfilTableChoice(1, 1) = 1;
         Modal<::ui::ModelinputForm>(ui, ::ui::Modelinput, [&](::ui::ModelinputForm& f) {
           const std::string m = " mode " + std::to_string(mode);
           check(f, "Modelinput unit layout" + m);
           ui.Click(f.Option2);
           check(f, "Modelinput volume layout" + m);
           ui.Click(f.Option3);
           check(f, "Modelinput step change" + m);
         });
       }
       model::DesignMode = 2;
       model::InflowFormula = 0;
       model::PeakCutMethod = 0;
     }},
    {"ModelinputUsui",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::PeakCutMethod = 1;
       for (vb::Integer kind : {9, 1}) {
         model::PondDesignKind(1, 1) = kind;
         model::PondInfilTableChoice(1, 1) = 1;
         model::PondInfilOutflowModel(1, 1) = 1;
         Modal<::ui::ModelinputUsuiForm>(ui, ::ui::ModelinputUsui, [&](::ui::ModelinputUsuiForm& f) {
           const std::string k = " kind " + std::to_string(kind);
           check(f, "ModelinputUsui" + k);
           ui.Click(f.Option3);
           check(f, "ModelinputUsui step change" + k);
           // The storage-infiltration states are measured for kind 9 only. The return leaves just
           // this script; Modal still unloads the form.
           if (kind != 9) return;
           ui.Click(f.Option7);
           check(f, "ModelinputUsui storage-infiltration model");
           ui.Click(f.Option2);
           check(f, "ModelinputUsui infiltration entry");
         });
       }
       model::PeakCutMethod = 0;
     }},
    {"ZikeInKei",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::MenuStage = 1;
       model::MenuColumn = 5;
       // The tested column refers to a network with a second stage, so the count is raised for
       // this form and put back to 1.
       model::StageCount = 2;
       model::AutoHydroOption = 1;
       Modal<::ui::ZikeInKeiForm>(ui, ::ui::ZikeInKei, [&](::ui::ZikeInKeiForm& f) { check(f, "ZikeInKei"); });
       model::StageCount = 1;
     }},
    {"ZInput",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::CalcGroupKind = 1;
       Modal<::ui::ZInputForm>(ui, ::ui::ZInput, [&](::ui::ZInputForm& f) {
         check(f, "ZInput");
         // Two independent choices are set before one check, so that the captions each of them
         // adds are measured side by side.
         ui.Click(f.Option19);
         ui.Click(f.Option1);
         check(f, "ZInput peak cut and river level");
       });
     }},
    {"FileDialog",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The calculation kind and the design mode are paired, not crossed, so only these four
       // openings are made.
       const struct {
         vb::Integer kind, mode;
       } kinds[] = {{1, 1}, {2, 2}, {5, 2}, {9, 2}};
       for (const auto& k : kinds) {
         model::CalcGroupKind = k.kind;
         model::DesignMode = k.mode;
         Modal<::ui::FileDialogForm>(ui, ::ui::FileDialog, [&](::ui::FileDialogForm& f) {
           check(f, "FileDialog kind " + std::to_string(k.kind) + " mode " + std::to_string(k.mode));
         });
       }
       model::DesignMode = 2;
       model::CalcGroupKind = 1;
     }},
    {"fileout",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::LevelVolumeToolCall = 0;
       // The context is read for the opening, so the form is shown once for each value.
       for (vb::Integer context : {14, 0}) {
         model::CalcGroupKind = 1;
         model::CalcContext = context;
         Modal<::ui::FileoutForm>(ui, ::ui::Fileout, [&](::ui::FileoutForm& f) {
           check(f, "fileout context " + std::to_string(context));
         });
       }
       model::CalcContext = 0;
     }},
    {"HydoGamenInput",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::TimeStepMinutes = 10;
       Modal<::ui::HydoGamenInputForm>(ui, ::ui::HydoGamenInput, [&](::ui::HydoGamenInputForm& f) {
         check(f, "HydoGamenInput");
       });
     }},
    {"ksogofileout",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::CalcContext = 12;
       model::PondOutletCount(1, 1) = 3;
       model::PondCaseCount(1, 1) = 2;
       model::PondTankKind(1, 1) = 1;
       model::PondAutoCalcState(1, 1) = 1;
       // The three outlets get types 1, 5 and 10 in both cases, so the table has different outlets
       // to name and does not repeat one caption.
       for (int k = 1; k <= 2; ++k) {
         model::PondCalcOutletType(1, 1, 1, k) = 1;
         model::PondCalcOutletType(1, 1, 2, k) = 5;
         model::PondCalcOutletType(1, 1, 3, k) = 10;
       }
       Modal<::ui::KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](::ui::KsogofileoutForm& f) { check(f, "ksogofileout"); });
       // The second form is for a pond with two tanks, which has its own counts of facilities and
       // cases; they are set here because the counts used above belong to the single tank.
       model::PondTankKind(1, 1) = 2;
       model::PondTwoTankFacilityCount(1, 1, 1) = 2;
       model::PondTwoTankCaseCount(1, 1) = 2;
       Modal<::ui::KsogofileoutToshiGataForm>(ui, ::ui::KsogofileoutToshiGata,
                                               [&](::ui::KsogofileoutToshiGataForm& f) { check(f, "ksogofileoutToshiGata"); });
       model::PondTankKind(1, 1) = 1;
       model::PondOutletCount(1, 1) = 0;
       model::PondCaseCount(1, 1) = 0;
       model::CalcContext = 0;
     }},
    {"KPrinter",
     [](vb::ScreenDriver& ui, const Check& check) {
       // An empty printer name keeps the form from depending on a printer of the machine that runs
       // the test; the font and scale come from the program's defaults.
       model::PrinterName = "";
       model::PrinterFontName = model::kGothicFont;
       model::PrintOrientation = 1;
       model::PrintPreview = 1;
       model::PrintFontScale = model::kDefaultFontScale;
       model::CalcGroupKind = 7;
       model::CalcGroupSubKind = 0;
       Modal<print::KPrinterForm>(ui, print::KPrinter, [&](print::KPrinterForm& f) { check(f, "KPrinter tool report"); });
       // The calculation kind decides which report the form offers, so it changes between the two
       // openings.
       model::CalcGroupKind = 1;
       Modal<print::KPrinterForm>(ui, print::KPrinter, [&](print::KPrinterForm& f) { check(f, "KPrinter design report"); });
     }},
    {"Ssintoshurui",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::InfilTestType = 1;
       // Mode 2 is the typed a15, which shows the field for it along with its caption.
       model::InfilA15Mode = 2;
       Modal<tools::SsintoshuruiForm>(ui, tools::Ssintoshurui, [&](tools::SsintoshuruiForm& f) {
         check(f, "Ssintoshurui typed a15");
       });
     }},
    {"Ssintokeisu",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::InfilTestPointCount = 0;
       Modal<tools::SsintokeisuForm>(ui, tools::Ssintokeisu, [&](tools::SsintokeisuForm& f) { check(f, "Ssintokeisu"); });
     }},
    {"Ssintoryo",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::InfilTestType = 1;
       // The form opens on the cylinder, and the click on Option3 then moves it to the trench. The
       // model test, type 2, needs a new opening because it is chosen before the form is shown.
       model::InfilFacilityShape = 2;
       model::InfilSideInfiltration = 1;
       model::InfilNearTrench = 1;
       model::InfilCylinderDiameter = 20;
       model::InfilSeepageArea = 50;
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       Modal<tools::SsintoryoForm>(ui, tools::Ssintoryo, [&](tools::SsintoryoForm& f) {
         check(f, "Ssintoryo cylinder");
         ui.Click(f.Option3);
         check(f, "Ssintoryo trench");
       });
       model::InfilTestType = 2;
       Modal<tools::SsintoryoForm>(ui, tools::Ssintoryo, [&](tools::SsintoryoForm& f) { check(f, "Ssintoryo model"); });
     }},
    {"Oorfis",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::ToolCallerCode = 0;
       model::CalcContext = 6;
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       model::OrificeShape = 1;
       Modal<tools::OorfisForm>(ui, tools::Oorfis, [&](tools::OorfisForm& f) {
         check(f, "Oorfis rectangle");
         ui.Click(f.Option2);
         check(f, "Oorfis circle");
         f.Frame13.SetVisible(true);  // the hidden preview choice, measured too
         check(f, "Oorfis preview choice");
       });
       // The shape set for this tool is shared with the outlet screens, so it goes back to 0.
       model::OrificeShape = 0;
     }},
    {"FutoryuKeisan",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::CalcContext = 15;
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       model::PrintPreviewMaximized = 1;
       // The section count and the start kind live in the engine, not in the model, and are
       // cleared at the end together with the section shape, which the clicks in this row can
       // change.
       engine::NonUniformSectionCount = 12;
       engine::NonUniformStartKind = 3;
       Modal<tools::FutoryuKeisanForm>(ui, tools::FutoryuKeisan, [&](tools::FutoryuKeisanForm& f) {
         check(f, "FutoryuKeisan");
         ui.Click(f.Command3);
         check(f, "FutoryuKeisan single section");
         ui.Click(f.Option4);
         check(f, "FutoryuKeisan compound section");
       });
       engine::NonUniformSectionCount = 0;
       engine::NonUniformStartKind = 0;
       engine::NonUniformSectionShape = 0;
     }},
    {"ZSonotaKeisan",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The widest texts the summary shows.
       model::LastSimpleVolume = 99999999;
       model::LastArrivalTime = 999.9f;
       model::OrificeShape = 1;
       model::OrificeHeight = 9.99;
       model::OrificeWidth = 9.99;
       model::LastSedimentVolume = 9999999;
       model::RainCombinedA = 99999.999;
       model::RainCombinedB = 999.999;
       model::RainCombinedExponentText = "3/4";
       model::RainToolConvA = 99999.999;
       model::RainToolConvB = 999.999;
       model::RainConvertedExponentText = "2/3";
       model::InfilDesignQ = 9999.999;
       model::LastSpillwayLength = 999.9f;
       model::LastSpillwayHead = 99.99f;
       model::LastSpillwayMargin = 99.99f;
       model::RainProbSelA = 99999.999f;
       model::RainProbSelB = 99.999f;
       model::RainProbFormulaKind = 1;
       model::RainProbSelExponent = "3/4";
       // The b values get their decimals from this format, so it has to be set along with the
       // numbers: three decimals make 999.999 the full width.
       model::FormulaBFormat = "####0.000";
       Modal<tools::ZSonotaKeisanForm>(ui, tools::ZSonotaKeisan, [&](tools::ZSonotaKeisanForm& f) {
         check(f, "ZSonotaKeisan");
       });
       // Takes the leading value of the results back to 0, so that a later screen does not find
       // these figures.
       model::LastSimpleVolume = 0;
       model::LastArrivalTime = 0;
       model::OrificeHeight = model::OrificeWidth = 0;
       model::LastSedimentVolume = 0;
       model::RainToolA = model::RainToolConvA = 0;
       model::InfilDesignQ = 0;
       model::LastSpillwayLength = 0;
       model::RainProbSelA = 0;
     }},
    {"Tdoken",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::ArrivalPwriLength = 5000;
       model::ArrivalPwriHeightDiff = 50;
       model::ArrivalReachBasinKind(1) = 1;
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       Modal<tools::TdokenForm>(ui, tools::Tdoken, [&](tools::TdokenForm& f) {
         // Command2 is pressed before the first check and again after the option changes, so that
         // each state is measured with the form's answer to that option.
         ui.Click(f.Command2);
         check(f, "Tdoken natural");
         ui.Click(f.Option3);
         ui.Click(f.Command2);
         check(f, "Tdoken urbanised");
       });
     }},
    {"Tkadoya",
     [](vb::ScreenDriver& ui, const Check& check) {
       // Data for both ways to C are filled in at once: the typed value of 150 for mode 2, and the
       // areas with their coefficients for the weighted one. The clicks can then switch between
       // them without leaving a field empty.
       model::ArrivalKadoyaDevelopedArea = 10;
       model::ArrivalKadoyaUndevelopedArea = 30;
       model::ArrivalKadoyaCoefDeveloped = 0.9f;
       model::ArrivalKadoyaCoefUndeveloped = 0.5f;
       model::ArrivalKadoyaCMode = 2;
       model::ArrivalKadoyaC = 150;
       model::ArrivalKadoyaA = 1000;
       model::ArrivalKadoyaB = 10;
       model::ArrivalKadoyaN = 3;
       model::ArrivalKadoyaM = 4;
       model::ArrivalKadoyaIntensityStandard = 2;
       model::ArrivalKadoyaTiUnit = 2;
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       Modal<tools::TkadoyaForm>(ui, tools::Tkadoya, [&](tools::TkadoyaForm& f) {
         check(f, "Tkadoya typed C, hours");
         ui.Click(f.Option3);
         ui.Click(f.Option8);
         // The three options are set first and Command2 comes last, so the results measured belong
         // to all of them.
         ui.Click(f.Option30);
         ui.Click(f.Command2);
         check(f, "Tkadoya weighted C, minutes");
         ui.Click(f.Option7);
         ui.Click(f.Option32);
         ui.Click(f.Command2);
         check(f, "Tkadoya Kinki formula, hours");
       });
     }},
    {"Timeshurui",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::ArrivalMethod = 1;
       Modal<tools::TimeshuruiForm>(ui, tools::Timeshurui, [&](tools::TimeshuruiForm& f) { check(f, "Timeshurui"); });
     }},
    {"Ttokraben",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       // The reaches are shared by the arrival time tools, so lengths left over from another one
       // are cleared before a single reach is filled in.
       for (long n = 1; n <= model::kArrivalReaches; ++n) model::ArrivalReachLength(n) = 0;
       for (vb::Integer method : {1, 2}) {
         model::ArrivalMethod = method;
         model::ArrivalReachCount = 1;
         model::ArrivalReachLength(1) = 1000;
         // Velocity and height are both given, so the same reach serves the uniform method and the
         // Kraven one. 1000 m of length with 10 m of height is a slope of 1 in 100.
         model::ArrivalReachVelocity(1) = model::ArrivalReachHeight(1) = 10;
         Modal<tools::TtokrabenForm>(ui, tools::Ttokraben, [&](tools::TtokrabenForm& f) {
           check(f, method == 1 ? "Ttokraben uniform" : "Ttokraben Kraven");
         });
       }
     }},
    {"Truciha",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       model::ArrivalMethod = 3;
       // The same clearing as for the tool before, as the reaches are shared; this method has a
       // form of its own.
       for (long n = 1; n <= model::kArrivalReaches; ++n) model::ArrivalReachLength(n) = 0;
       model::ArrivalReachCount = 1;
       model::ArrivalReachLength(1) = 1000;
       model::ArrivalReachHeight(1) = 10;
       model::ArrivalReachBasinKind(1) = 1;
       Modal<tools::TrucihaForm>(ui, tools::Truciha, [&](tools::TrucihaForm& f) { check(f, "Truciha"); });
     }},
    {"Ikyodo1",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::ToolCallerCode = 0;
       // The caller code of 0 and this context mark a call from the tool menu and not from another
       // screen.
       model::CalcContext = 81;
       Modal<tools::Ikyodo1Form>(ui, tools::Ikyodo1, [&](tools::Ikyodo1Form& f) { check(f, "Ikyodo1"); });
     }},
    {"Ikyodo1input",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::RainMergeMethod = 1;
       model::RainMergeTimeUnit = 1;
       // The junction of 180 minutes lies inside the duration of 1440, so the first formula serves
       // up to it and the second beyond it; outside that range there would be nothing to split.
       model::RainMergeDuration = 1440, model::RainToolJunction = 180, model::RainMergePitch = 5;
       model::RainToolA1 = 6000, model::RainToolB1 = 30, model::RainToolN1 = 3, model::RainToolM1 = 4;
       model::RainToolA2 = 1500, model::RainToolB2 = 10, model::RainToolN2 = 1, model::RainToolM2 = 2;
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       Modal<tools::Ikyodo1inputForm>(ui, tools::Ikyodo1input, [&](tools::Ikyodo1inputForm& f) {
         check(f, "Ikyodo1input split");
         ui.Click(f.Option2);
         check(f, "Ikyodo1input hours");
       });
     }},
    {"Ikyodo2",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::RainConversionDirection = 1;
       model::RainToolDuration = 1440, model::RainToolPitch = 5;
       // The formula is 5000 / (t^(2/3) + 40), with n = 2 and m = 3.
       model::RainToolA = 5000, model::RainToolB = 40, model::RainToolN = 2, model::RainToolM = 3;
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       Modal<tools::Ikyodo2Form>(ui, tools::Ikyodo2, [&](tools::Ikyodo2Form& f) { check(f, "Ikyodo2"); });
     }},
    {"Ptaisashurui",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::SedimentCalcType = 2;
       Modal<tools::PtaisashuruiForm>(ui, tools::Ptaisashurui, [&](tools::PtaisashuruiForm& f) { check(f, "Ptaisashurui"); });
     }},
    {"Ptaisakouku",
     [](vb::ScreenDriver& ui, const Check& check) {
       // With no items the form opens on an empty table, so its fixed captions are measured.
       model::SedimentItemCount = 0;
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       Modal<tools::PtaisakoukuForm>(ui, tools::Ptaisakouku, [&](tools::PtaisakoukuForm& f) { check(f, "Ptaisakouku"); });
     }},
    {"Ptaisajokyo",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::SedimentItemCount = 0;
       model::PrintRequested = 1;
       model::PrintPageNumbers = 1;
       Modal<tools::PtaisajokyoForm>(ui, tools::Ptaisajokyo, [&](tools::PtaisajokyoForm& f) { check(f, "Ptaisajokyo"); });
     }},
    {"kadojoken",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The river level is switched on before the arrays are dimensioned, and the pond's own
       // values are written after that.
       model::RiverLevelConsidered = 1;
       model::DimensionPondArrays();
       model::TimeStepMinutes = 10;
       model::CutOffMultiple = 1;
       model::PondRiverLevelEffect(1, 1) = 1;
       Modal<river::KadojokenForm>(ui, river::Kadojoken, [&](river::KadojokenForm& f) {
         check(f, "kadojoken single");
         // Option8 and Option2 are both needed for the compound section; the points and the levels
         // take one click each from there.
         ui.Click(f.Option8);
         ui.Click(f.Option2);
         check(f, "kadojoken compound");
         ui.Click(f.Option9);
         check(f, "kadojoken points");
         ui.Click(f.Option6);
         check(f, "kadojoken levels");
       });
     }},
    {"Kadohoryusisetu",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::PondOutletCount(1, 1) = 1;
       // Five cases give the table its full set of case headings.
       model::PondCaseCount(1, 1) = 5;
       Modal<river::KadohoryusisetuForm>(ui, river::Kadohoryusisetu,
                                         [&](river::KadohoryusisetuForm& f) { check(f, "Kadohoryusisetu"); });
     }},
    {"ZPriSet",
     [](vb::ScreenDriver& ui, const Check& check) {
       Modal<::ui::ZPriSetForm>(ui, ::ui::ZPriSet, [&](::ui::ZPriSetForm& f) {
         ui.Click(f.Option5);
         check(f, "ZPriSet page numbers");
         f.Frame2.SetVisible(true);  // the hidden preview size, measured too
         check(f, "ZPriSet preview size");
       });
     }},
    {"ZPriGraph",
     [](vb::ScreenDriver& ui, const Check& check) {
       Modal<::ui::ZPriGraphForm>(ui, ::ui::ZPriGraph, [&](::ui::ZPriGraphForm& f) { check(f, "ZPriGraph"); });
     }},
    {"ZprintOut",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::PondCaseCount(1, 1) = 2;  // the case choice shows
       model::GraphUseGivenScale = 1;   // and the given limits
       model::StageCount = 1;
       Modal<::ui::ZprintOutForm>(ui, ::ui::ZprintOut, [&](::ui::ZprintOutForm& f) {
         check(f, "ZprintOut");
         ui.Click(f.Command21);
         check(f, "ZprintOut confirmed");
       });
       model::PondCaseCount(1, 1) = 0;
       model::GraphUseGivenScale = 0;
     }},
    {"Gatomenu",
     [](vb::ScreenDriver& ui, const Check& check) {
       Modal<::ui::GatomenuForm>(ui, ::ui::Gatomenu, [&](::ui::GatomenuForm& f) {
         check(f, "Gatomenu");
         for (vb::Control* c : std::initializer_list<vb::Control*>{&f.Frame13, &f.Frame7, &f.Label20, &f.Frame5, &f.Option7,
                                                                  &f.Option8})
           c->SetVisible(true);  // the hidden preview and colour choices, measured too
         check(f, "Gatomenu hidden choices");
       });
     }},
    {"Ritprint",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The print choices are made per duration, so the count is set before the form opens.
       model::RainProbDurationCount = 6;
       Modal<::ui::RitprintForm>(ui, ::ui::Ritprint, [&](::ui::RitprintForm& f) { check(f, "Ritprint"); });
     }},
    {"Kouzibaki",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The figures of the worked example are loaded first, so the form opens with a complete
       // calculation and the clicks only change its variant.
       spillwaytest::WorkedExample();
       model::PrintRequested = 1;
       Modal<tools::KouzibakiForm>(ui, tools::Kouzibaki, [&](tools::KouzibakiForm& f) {
         check(f, "Kouzibaki general");
         ui.Click(f.Option2);
         check(f, "Kouzibaki tower");
         ui.Click(f.Option32);
         check(f, "Kouzibaki Kinki form");
       });
     }},
    {"EtsuryuZeki",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The same example with 0.35 as its argument, for the form that takes the overflow depth as
       // given.
       spillwaytest::WorkedExample(0.35f);
       model::PrintRequested = 1;
       Modal<tools::EtsuryuZekiForm>(ui, tools::EtsuryuZeki, [&](tools::EtsuryuZekiForm& f) {
         check(f, "EtsuryuZeki");
         ui.Click(f.Option31);
         check(f, "EtsuryuZeki Nagano form");
       });
     }},
    {"Gkanshurui",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::SimpleCalcType = 3;
       model::SimpleOnSite = 1;
       Modal<tools::GkanshuruiForm>(ui, tools::Gkanshurui,
                                    [&](tools::GkanshuruiForm& f) { check(f, "Gkanshurui"); });
     }},
    {"Gkaninp",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::SimpleCriterion = 0;
       model::SimpleCalcType = 1;
       model::SimpleOnSite = 1;
       model::SimpleArea = 10, model::SimpleRunoffCoef = 0.9f;
       // With n/m = 1 the intensity is 5000 / (t + 40), which is 31.25 at the end of the 120
       // minutes.
       model::SimpleRainA = 5000, model::SimpleRainB = 40, model::SimpleExponentN = model::SimpleExponentM = 1;
       model::SimpleDurationMinutes = 120, model::SimpleAllowableDischarge = 1, model::SimpleZ = 1.25f;
       model::SimpleTiUnit = 1, model::SimplePrintPerPitch = 1, model::SimplePitchMinutes = 5;
       Modal<tools::GkaninpForm>(ui, tools::Gkaninp, [&](tools::GkaninpForm& f) { check(f, "Gkaninp"); });
       // The infiltration pond's captions, and the intensity table over the results.
       model::SimpleCalcType = 2;
       model::SimpleInfilBottomArea = 500, model::SimpleInfilCoefK = 0.01f;
       // A negative b makes the divisor t - 1.5 fall below zero at times under 1.5 minutes, which
       // is what brings up the intensity table. The usual 40 is put back afterwards.
       model::SimpleRainB = -1.5;
       Modal<tools::GkaninpForm>(ui, tools::Gkaninp, [&](tools::GkaninpForm& f) { check(f, "Gkaninp infiltration"); });
       model::SimpleRainB = 40;
     }},
    {"Gkaninp2",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The criterion is the one that works with the three regions, whose areas follow.
       model::SimpleCriterion = 1;
       model::SimpleRegionA1 = 5, model::SimpleRegionA2 = 1, model::SimpleRegionA3 = 0.5;
       model::SimpleOutletHead = 2, model::SimpleOverflowDepth = 0.5f;
       model::SimpleSpillwayBottomWidth = 3.07f, model::SimpleSpillwayTopWidth = 4.07f;
       Modal<tools::Gkaninp2Form>(ui, tools::Gkaninp2, [&](tools::Gkaninp2Form& f) { check(f, "Gkaninp2"); });
     }},
    {"Gkaninpoff",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::SimpleCriterion = 0, model::SimpleOnSite = 2, model::SimpleIntensityStandard = 0;
       // The figures agree with each other: 5000 + 5000 = 10000, and the mixed coefficient is (0.9
       // * 5000 + 0.5 * 5000) / 10000 = 0.7.
       model::SimpleComboAreaTotal = 10000, model::SimpleInfilArea = 5000, model::SimpleDirectArea = 5000;
       model::SimpleMixedRunoffCoef = 0.7f, model::SimpleInfilAreaRunoffCoef = 0.9f;
       model::SimpleDirectAreaRunoffCoef = 0.5f, model::SimpleFc = 5;
       model::SimpleRainA = 5000, model::SimpleRainB = 40, model::SimpleExponentN = 1, model::SimpleExponentM = 1;
       model::SimpleAllowableDischarge = 0.05f;
       Modal<tools::GkaninpoffForm>(ui, tools::Gkaninpoff, [&](tools::GkaninpoffForm& f) { check(f, "Gkaninpoff"); });
       // The graph is drawn from the same input, so the values are cleared only after both forms
       // have been measured.
       Modal<tools::GkanoffgraphForm>(ui, tools::Gkanoffgraph,
                                      [&](tools::GkanoffgraphForm& f) { check(f, "Gkanoffgraph"); });
       model::SimpleComboAreaTotal = model::SimpleInfilArea = model::SimpleDirectArea = 0;
       model::SimpleRainA = 0, model::SimpleExponentN = model::SimpleExponentM = 0;
     }},
    {"Gteigenryoff",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The table of facilities is shared with the rows below, so it is emptied before this row
       // fills it and again at the end.
       combotest::ClearTable();
       model::SimpleCalcType = 3;
       for (vb::Integer onSite : {2, 1}) {
         model::SimpleOnSite = onSite;
         // The line is written anew on each pass, because the form of the pass before may have
         // changed it.
         model::SimpleFacilityNames(1) = "宅地";
         model::SimpleRowZone(1) = 1, model::SimpleComboArea(1) = 5000, model::SimpleRowRunoffCoef(1) = 0.9f;
         model::SimpleRowMasuQ(1) = 0.5, model::SimpleRowMasuCount(1) = 10;
         model::SimpleCombinedRows = 1;
         Modal<tools::GteigenryoffForm>(ui, tools::Gteigenryoff, [&](tools::GteigenryoffForm& f) {
           check(f, onSite == 2 ? "Gteigenryoff off site" : "Gteigenryoff on site");
         });
       }
       // The zone, the coefficient and the inlet figures are taken back one by one, in addition to
       // clearing the table.
       model::SimpleRowZone(1) = 0, model::SimpleRowRunoffCoef(1) = 0, model::SimpleRowMasuQ(1) = 0;
       model::SimpleRowMasuCount(1) = 0;
       combotest::ClearTable();
     }},
    {"Gteigenryo",
     [](vb::ScreenDriver& ui, const Check& check) {
       combotest::WorkedExample();
       Modal<tools::GteigenryoForm>(ui, tools::Gteigenryo, [&](tools::GteigenryoForm& f) { check(f, "Gteigenryo"); });
       combotest::ClearTable();
     }},
    {"Gteigenryos",
     [](vb::ScreenDriver& ui, const Check& check) {
       combotest::ClearTable();
       model::SimpleFacilityNames(1) = "浸透トレンチ";
       // One facility is enough here: the fixed captions are tested, not the sums.
       model::SimpleComboArea(1) = 1.5, model::SimpleComboStorage(1) = 200, model::SimpleComboInfil(1) = 300;
       model::SimpleCombinedRows = 1;
       Modal<tools::GteigenryosForm>(ui, tools::Gteigenryos, [&](tools::GteigenryosForm& f) { check(f, "Gteigenryos"); });
       combotest::ClearTable();
     }},
    {"Ghaisui",
     [](vb::ScreenDriver& ui, const Check& check) {
       combotest::DrainageExample();
       Modal<tools::GhaisuiForm>(ui, tools::Ghaisui, [&](tools::GhaisuiForm& f) {
         // Pressed before the check, so that the captions of the results are measured as well as
         // those of the input.
         ui.Click(f.Command2);
         check(f, "Ghaisui");
       });
     }},
    {"RRLryuiki",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::InflowFormula = 2;
       // Kind 9 goes with this inflow formula here; the formula is put back to 0 at the end
       // because the other screens go by it too.
       model::PondDesignKind(1, 1) = 9;
       Modal<tools::RrlRyuikiForm>(ui, tools::RRLryuiki, [&](tools::RrlRyuikiForm& f) {
         check(f, "RRLryuiki");
         ui.Click(f.Option3);
         check(f, "RRLryuiki step change");
       });
       model::InflowFormula = 0;
     }},
    {"RRLsyusei",
     [](vb::ScreenDriver& ui, const Check& check) {
       model::InflowFormula = 2;
       model::TimeStepMinutes = 5;
       // An arrival time of 30 minutes at steps of 5 gives six steps to work with.
       model::PondArrivalTime(1, 1) = 30;
       Modal<tools::RrlSyuseiForm>(ui, tools::RRLsyusei, [&](tools::RrlSyuseiForm& f) { check(f, "RRLsyusei"); });
       model::InflowFormula = 0;
     }},
    {"RitInput",
     [](vb::ScreenDriver& ui, const Check& check) {
       ProbabilityRainRecord(3);
       Modal<tools::RitInputForm>(ui, tools::RitInput, [&](tools::RitInputForm& f) {
         check(f, "RitInput era");
         // Both clicks come before the second check, so the Western years and the top points are
         // measured in one state.
         ui.Click(f.Option5);
         ui.Click(f.Option4);
         check(f, "RitInput Western, top points");
       });
     }},
    {"Ritkotae",
     [](vb::ScreenDriver& ui, const Check& check) {
       ProbabilityRainRecord(4);
       // The results have to be calculated before the form opens, since it only shows them;
       // Command2 then turns to the graph.
       tools::RunProbabilityRainfall();
       Modal<tools::RitkotaeForm>(ui, tools::Ritkotae, [&](tools::RitkotaeForm& f) {
         check(f, "Ritkotae");
         ui.Click(f.Command2);
         check(f, "Ritkotae graph");
       });
     }},
    {"Animation",
     [](vb::ScreenDriver& ui, const Check& check) {
       // The animation plays the results of a calculated network, so the network is built and
       // calculated before the form is shown.
       animtest::CalculatedNetwork({{{4}, {6}}, {{5}}}, 12);
       Modal<animation::AnimationForm>(ui, animation::Animation, [&](animation::AnimationForm& f) {
         check(f, "Animation");
         // Moving the scroll bar to 6 measures the captions that change with the step.
         ui.Scroll(f.HScroll1, 6);
         check(f, "Animation step 6");
       });
     }},
};

// GoogleTest finds this function through the namespace of Screen and uses it to print the
// parameter. Without it a failure would show the bytes of the struct instead of the screen's name.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

// AppTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring that base a second time.
class CaptionFit : public AppTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(CaptionFit, EveryCaptionFitsItsControl) {
  // The pond comes before the row runs, because many rows write to the elements (1, 1) and nearly
  // all forms are opened on that pond.
  apptest::OnePond();
  vb::ScreenDriver ui;
  GetParam().show(ui, CheckCaptions);
}

// The row's name becomes the end of the test's name, so one screen can be run alone, for example
// with the filter Screens/CaptionFit.EveryCaptionFitsItsControl/KadoKouu. GoogleTest refuses names
// that occur twice or contain blanks.
INSTANTIATE_TEST_SUITE_P(Screens, CaptionFit, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

}  // namespace
