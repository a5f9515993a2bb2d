#include "smooth_form.h"

const TPublishedTable& TSmoothTestForm::Published() {
    static const TPublishedTable table = TPublishedTable()
        .Field("AdvSmoothPanel1", &TSmoothTestForm::AdvSmoothPanel1)
        .Field("AdvSmoothLedLabel1", &TSmoothTestForm::AdvSmoothLedLabel1)
        .Field("AdvSmoothLabel1", &TSmoothTestForm::AdvSmoothLabel1);
    return table;
}

std::string SmoothFormText(const std::string& panelExtra) {
    return R"(object SmoothTestForm: TSmoothTestForm
  Left = 0
  Top = 0
  BorderStyle = bsSingle
  Caption = 'Smooth'
  ClientHeight = 174
  ClientWidth = 399
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object AdvSmoothPanel1: TAdvSmoothPanel
    Left = 4
    Top = 4
    Width = 401
    Height = 175
    Cursor = crDefault
    Caption.Text = 'AdvSmoothPanel1'
    Caption.HTMLFont.Charset = DEFAULT_CHARSET
    Caption.HTMLFont.Color = clWindowText
    Caption.HTMLFont.Height = -11
    Caption.HTMLFont.Name = 'Tahoma'
    Caption.HTMLFont.Style = []
    Caption.Font.Charset = DEFAULT_CHARSET
    Caption.Font.Color = clWindowText
    Caption.Font.Height = -16
    Caption.Font.Name = 'Tahoma'
    Caption.Font.Style = []
    Fill.Color = 16445929
    Fill.ColorTo = 15587527
    Fill.ColorMirror = 15587527
    Fill.ColorMirrorTo = 16773863
    Fill.GradientType = gtVertical
    Fill.GradientMirrorType = gtVertical
    Fill.BorderColor = 14922381
    Fill.Rounding = 10
    Fill.ShadowOffset = 10
    Version = '1.5.0.0'
    Anchors = [akLeft, akTop, akRight, akBottom]
    TabOrder = 0
)" + panelExtra + R"(
    object AdvSmoothLedLabel1: TAdvSmoothLedLabel
      Left = 18
      Top = 32
      Width = 343
      Height = 89
      Fill.Color = clBlack
      Fill.ColorMirror = clNone
      Fill.ColorMirrorTo = clNone
      Fill.GradientType = gtVertical
      Fill.GradientMirrorType = gtVertical
      Fill.BorderColor = clNone
      Fill.Rounding = 0
      Fill.ShadowOffset = 0
      Caption.ColorOff = clSkyBlue
      Caption.ColorOffOpacity = 40
      Caption.Format = '000.00'
      Caption.HatchStyle = HatchStyle90Percent
      Caption.TimeFormat = 'hh:nn:ss'
      Caption.ValueType = vtDateTime
      Caption.TimeValue = 40798.87251409722
      Transparent = True
      Version = '1.5.0.0'
    end
    object AdvSmoothLabel1: TAdvSmoothLabel
      Left = 75
      Top = 127
      Width = 192
      Height = 28
      Fill.ColorMirror = clNone
      Fill.ColorMirrorTo = clNone
      Fill.GradientType = gtVertical
      Fill.GradientMirrorType = gtVertical
      Fill.BorderColor = clNone
      Fill.Rounding = 0
      Fill.ShadowOffset = 0
      Caption.Text = 'by the Zembrot authors'
      Caption.Font.Charset = DEFAULT_CHARSET
      Caption.Font.Color = clWindowText
      Caption.Font.Height = -15
      Caption.Font.Name = 'Tahoma'
      Caption.Font.Style = []
      Caption.ColorStart = 16769183
      Caption.ColorEnd = 7687936
      CaptionShadow.Text = 'AdvSmoothLabel'
      CaptionShadow.Font.Charset = DEFAULT_CHARSET
      CaptionShadow.Font.Color = clWindowText
      CaptionShadow.Font.Height = -27
      CaptionShadow.Font.Name = 'Tahoma'
      CaptionShadow.Font.Style = []
      Version = '1.5.0.0'
    end
  end
end
)";
}

std::unique_ptr<TSmoothTestForm> LoadSmoothForm(const std::string& panelExtra) {
    auto form = std::make_unique<TSmoothTestForm>(nullptr);
    form->InitFromStream(WriteFormStream(ParseFormText(SmoothFormText(panelExtra))),
                         TSmoothTestForm::Published());
    return form;
}
