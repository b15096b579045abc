// The calculation sheet from the windows' system menus, in memory: the sheet
// window with its names and preview, then the print dialog or "save as PDF",
// and what reached the printer; refusals and a missing PDF writer told in boxes.
#include "tests/ui/CalculatorFixture.h"
#include "tests/ui/SheetTestData.h"

#include "platform/Cp936.h"
#include "platform/memory/MemoryPrintSystem.h"
#include "res/TableIds.h"
#include "ui/SheetCommands.h"
#include "ui/SheetDlg.h"
#include "ui/SizingDlg.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

bool Has(const std::vector<std::string>& texts, const std::string& utf8) {
  return std::find(texts.begin(), texts.end(), Utf8ToCp936(utf8)) != texts.end();
}

class SheetCommandsTest : public CalculatorTest {
protected:
  // Runs `command` from the calculator's menu; `user` acts in the sheet window, which OK closes unless told.
  void RunSheet(UINT command, const std::function<void(CSheetDlg&, MemoryControlHost&)>& user, bool ok = true) {
    SetModalRun([&](CDialog& dialog, MemoryControlHost& sheet) {
      ++sheetRuns;
      ASSERT_EQ(dialog.TemplateId(), IDD_SHEET);
      user(static_cast<CSheetDlg&>(dialog), sheet);
      if (ok) sheet.Click(IDOK);
      else sheet.Click(IDCANCEL);
    });
    host.SysCommand(command);
  }
  void TypeWorkedExample() { TypeInputs("0.5", "1000", "0.013", "200"); }

  MemoryPrintSystem printing;
  int sheetRuns = 0;
};

TEST_F(SheetCommandsTest, TheSheetsItemsComeAfterTheOthersInTheSystemMenu) {
  const auto& items = host.SystemMenu().Items();
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[5].id, IDM_SIZING);
  EXPECT_EQ(items[6].id, IDM_TABLE);
  EXPECT_EQ(items[7].id, IDM_PRINT_SHEET);
  EXPECT_EQ(Cp936ToUtf8(items[7].text), "打印计算书(&P)...");
  EXPECT_EQ(items[8].id, IDM_SAVE_SHEET_PDF);
  EXPECT_EQ(Cp936ToUtf8(items[8].text), "另存为 PDF(&F)...");
}

TEST_F(SheetCommandsTest, PrintsTheWorkedExampleWithTheNamesTypedAndRemembersThem) {
  TypeWorkedExample();
  host.Type(IDC_PIPE_LENGTH, "1000.0");
  const std::string result = Text(IDC_PRESSURE_DROP);
  RunSheet(IDM_PRINT_SHEET, [](CSheetDlg&, MemoryControlHost& sheet) {
    EXPECT_EQ(sheet.Text(IDC_SHEET_PAGE_NUMBER), "1 / 1");
    sheet.Type(IDC_SHEET_PROJECT, Utf8ToCp936("滨江路给水管网"));
    sheet.Type(IDC_SHEET_ENGINEER, Utf8ToCp936("王工"));
  });
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_EQ(printing.printDialogs[0].maxPage, 1);
  EXPECT_EQ(Cp936ToUtf8(printing.printDialogs[0].documentName), "滨江路给水管网 管段水头损失计算书");
  ASSERT_EQ(printing.documents.size(), 1u);
  const MemoryDocument& document = printing.documents[0];
  EXPECT_TRUE(document.ended);
  EXPECT_FALSE(document.pdf);
  EXPECT_EQ(Cp936ToUtf8(document.author), "王工");
  const std::vector<std::string> texts = document.pages[0].Texts();
  EXPECT_TRUE(Has(texts, "项目名称：滨江路给水管网"));
  EXPECT_TRUE(Has(texts, "2.9073952879879"));
  EXPECT_TRUE(Has(texts, "日期：" + SheetDate()));
  // The calculator's fields are as the user left them.
  EXPECT_EQ(Text(IDC_PIPE_LENGTH), "1000.0");
  EXPECT_EQ(Text(IDC_PRESSURE_DROP), result);

  // The next sheet starts with the names of this one, from the profile.
  EXPECT_EQ(Cp936ToUtf8(app.GetProfileString("Sheet", "Engineer")), "王工");
  RunSheet(IDM_SAVE_SHEET_PDF, [](CSheetDlg&, MemoryControlHost& sheet) {
    EXPECT_EQ(Cp936ToUtf8(sheet.Text(IDC_SHEET_PROJECT)), "滨江路给水管网");
    EXPECT_EQ(Cp936ToUtf8(sheet.Text(IDC_SHEET_ENGINEER)), "王工");
  });
  ASSERT_EQ(printing.documents.size(), 2u);
  EXPECT_TRUE(printing.documents[1].pdf);
  EXPECT_EQ(printing.pdfNamesOffered.back(), "滨江路给水管网 管段水头损失计算书.pdf");
}

TEST_F(SheetCommandsTest, AProfileThatCannotBeWrittenStillPrints) {
  TypeWorkedExample();
  desktop.profile.writesFail = true;
  RunSheet(IDM_PRINT_SHEET, [](CSheetDlg&, MemoryControlHost& sheet) { sheet.Type(IDC_SHEET_ENGINEER, "Li"); });
  EXPECT_EQ(printing.documents.size(), 1u);
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(SheetCommandsTest, ARefusedFieldIsToldAndNoSheetOpens) {
  TypeInputs("0.5", "abc", "0.013", "200");
  RunSheet(IDM_PRINT_SHEET, [](CSheetDlg&, MemoryControlHost&) {});
  EXPECT_EQ(sheetRuns, 0);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(Cp936ToUtf8(desktop.boxes[0].text), "请键入一个数。");
  EXPECT_TRUE(printing.documents.empty());
}

TEST_F(SheetCommandsTest, CancelInTheSheetOrThePrintDialogPrintsNothing) {
  TypeWorkedExample();
  RunSheet(
      IDM_PRINT_SHEET, [](CSheetDlg&, MemoryControlHost&) {}, false);
  EXPECT_TRUE(printing.printDialogs.empty());
  printing.printerChosen = false;
  RunSheet(IDM_PRINT_SHEET, [](CSheetDlg&, MemoryControlHost&) {});
  EXPECT_EQ(printing.printDialogs.size(), 1u);
  printing.pdfAnswer = PdfDestination::Cancelled;
  RunSheet(IDM_SAVE_SHEET_PDF, [](CSheetDlg&, MemoryControlHost&) {});
  EXPECT_TRUE(printing.documents.empty());
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(SheetCommandsTest, WithoutAPdfWriterABoxSaysSo) {
  TypeWorkedExample();
  printing.pdfAnswer = PdfDestination::Unavailable;
  RunSheet(IDM_SAVE_SHEET_PDF, [](CSheetDlg&, MemoryControlHost&) {});
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(Cp936ToUtf8(desktop.boxes[0].text), "本机没有“Microsoft Print to PDF”打印机，无法另存为 PDF。");
  EXPECT_TRUE(printing.documents.empty());
}

TEST_F(SheetCommandsTest, APrinterThatRefusesAPageIsToldAndTheDocumentAbandoned) {
  TypeWorkedExample();
  printing.refusedPage = 1;
  RunSheet(IDM_PRINT_SHEET, [](CSheetDlg&, MemoryControlHost&) {});
  ASSERT_EQ(printing.documents.size(), 1u);
  EXPECT_TRUE(printing.documents[0].aborted);
  EXPECT_FALSE(printing.documents[0].ended);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(Cp936ToUtf8(desktop.boxes[0].text), "打印失败：打印机未接受该文档。");
}

TEST_F(SheetCommandsTest, ThePreviewTurnsThePagesOfALongTable) {
  SetModalRun([&](CDialog& dialog, MemoryControlHost& sheet) {
    ASSERT_EQ(dialog.TemplateId(), IDD_SHEET);
    ASSERT_TRUE(sheet.PaintControl(IDC_SHEET_PREVIEW));
    const auto pageText = [&] {
      for (const MemoryControlHost::Shape& shape : sheet.Drawn())
        if (shape.kind == MemoryControlHost::Shape::Kind::Text && Cp936ToUtf8(shape.text).starts_with("第 "))
          return Cp936ToUtf8(shape.text);
      return std::string();
    };
    const std::string first = pageText();
    EXPECT_TRUE(first.starts_with("第 1 页 共 ")) << first;
    const std::string total = sheet.Text(IDC_SHEET_PAGE_NUMBER).substr(4);
    sheet.Click(IDC_SHEET_PREVIOUS_PAGE);  // stays on the first
    EXPECT_EQ(sheet.Text(IDC_SHEET_PAGE_NUMBER), "1 / " + total);
    sheet.Click(IDC_SHEET_NEXT_PAGE);
    EXPECT_EQ(sheet.Text(IDC_SHEET_PAGE_NUMBER), "2 / " + total);
    ASSERT_TRUE(sheet.PaintControl(IDC_SHEET_PREVIEW));
    EXPECT_EQ(pageText(), "第 2 页 共 " + total + " 页");
    // The running header shows the project as it is typed.
    sheet.Type(IDC_SHEET_PROJECT, "P-7");
    ASSERT_TRUE(sheet.PaintControl(IDC_SHEET_PREVIEW));
    EXPECT_TRUE(std::any_of(sheet.Drawn().begin(), sheet.Drawn().end(), [](const MemoryControlHost::Shape& shape) {
      return Cp936ToUtf8(shape.text) == "项目名称：P-7";
    }));
    sheet.Click(IDCANCEL);
  });
  EXPECT_FALSE(RunCalculationSheet(&dlg, TableSheetOf(200).body, SheetOutput::Printer));
  EXPECT_TRUE(printing.printDialogs.empty());
}

TEST_F(SheetCommandsTest, TheSizingWindowPrintsItsTableAndChosenSize) {
  CSizingDlg sizing(1000.0, 0.013, 200.0, &dlg);
  MemoryControlHost sizingHost{*FindDialogTemplate(IDD_SIZING_DIALOG)};
  sizingHost.Open(sizing);
  const auto& items = sizingHost.SystemMenu().Items();
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[items.size() - 2].id, IDM_PRINT_SHEET);
  EXPECT_EQ(items[items.size() - 1].id, IDM_SAVE_SHEET_PDF);
  sizingHost.Type(IDC_HEAD_LOSS_LIMIT, "3");
  SetModalRun([](CDialog&, MemoryControlHost& sheet) { sheet.Click(IDOK); });
  sizingHost.SysCommand(IDM_PRINT_SHEET);
  ASSERT_EQ(printing.documents.size(), 1u);
  std::vector<std::string> texts;
  for (const MemoryPrintedPage& page : printing.documents[0].pages)
    for (const std::string& text : page.Texts()) texts.push_back(text);
  EXPECT_TRUE(Has(texts, "管径选择计算书"));
  EXPECT_TRUE(Has(texts, "DN 500"));
  EXPECT_TRUE(Has(texts, "0.497069"));
  EXPECT_TRUE(Has(texts, "满足"));
  sizingHost.Close();
}

}  // namespace
