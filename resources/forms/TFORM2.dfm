object Form2: TForm2
  Left = 0
  Top = 0
  ActiveControl = AnimationPanel2
  Caption = 'Form2'
  ClientHeight = 634
  ClientWidth = 880
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Scaled = False
  OnCreate = FormCreate
  OnResize = FormResize
  PixelsPerInch = 96
  TextHeight = 13
  object Panel2: TPanel
    Left = 181
    Top = 0
    Width = 532
    Height = 632
    BevelOuter = bvNone
    Caption = ''
    Color = clHighlight
    FullRepaint = False
    TabOrder = 1
    OnResize = Panel2Resize
    object Image: TImage32
      Left = -65
      Top = 92
      Width = 660
      Height = 440
      Bitmap.ResamplerClassName = 'TNearestResampler'
      Bitmap.Resource = 'pictures/breakwater.png'
      BitmapAlign = baTopLeft
      Scale = 0.550000011920929
      ScaleMode = smScale
      TabOrder = 0
    end
  end
  object AnimationPanel1: TZarelAnimationPanel
    Left = 0
    Top = 0
    Width = 180
    Height = 634
    ActivePage = Page1
    Fixed = False
    TabIndex = 0
    TabStop = True
    Typ = apLeft
    Updating = False
    OnAnimate = AnimationPanel1Animate
    OnFixedChange = AnimationPanel1FixedChange
    OnStateChange = AnimationPanel1StateChange
    object Page3: TZarelAnimationPanelTabsheet
      AlignWithMargins = True
      Left = 26
      Top = 29
      Width = 151
      Height = 603
      Margins.Left = 0
      Margins.Top = 29
      Margins.Bottom = 2
      Align = alClient
      Color = 15528952
      Taborder = 3
      Border = 1
      BorderColor = 10132122
      AnimationPanel = AnimationPanel1
      Caption = 'Seite 2'
      PageIndex = 1
      SavePageIndex = 1
      TabVisible = True
      object Memo1: TMemo
        AlignWithMargins = True
        Left = 10
        Top = 10
        Width = 131
        Height = 583
        Margins.Left = 10
        Margins.Top = 10
        Margins.Right = 10
        Margins.Bottom = 10
        Align = alClient
        Lines.Strings = (
          'Auf Seite 2 befindet sich '
          'ein gro'#223'es Textfeld.')
        TabOrder = 0
      end
    end
    object Page4: TZarelAnimationPanelTabsheet
      AlignWithMargins = True
      Left = 26
      Top = 29
      Width = 151
      Height = 603
      Margins.Left = 0
      Margins.Top = 29
      Margins.Bottom = 2
      Align = alClient
      Color = 15528952
      Taborder = 4
      Border = 1
      BorderColor = 10132122
      AnimationPanel = AnimationPanel1
      Caption = 'Seite 3'
      PageIndex = 2
      SavePageIndex = 2
      TabVisible = True
      object Label1: TLabel
        Left = 10
        Top = 13
        Width = 115
        Height = 26
        Caption = 'Seite 3 enth'#228'lt nur eine Beschriftung'
        WordWrap = True
      end
    end
    object Page6: TZarelAnimationPanelTabsheet
      AlignWithMargins = True
      Left = 26
      Top = 29
      Width = 151
      Height = 603
      Margins.Left = 0
      Margins.Top = 29
      Margins.Bottom = 2
      Align = alClient
      Color = 15528952
      Taborder = 5
      Border = 1
      BorderColor = 10132122
      AnimationPanel = AnimationPanel1
      Caption = 'Seite 4'
      PageIndex = 3
      SavePageIndex = 3
      TabVisible = True
      object Panel1: TPanel
        AlignWithMargins = True
        Left = 10
        Top = 432
        Width = 131
        Height = 161
        Margins.Left = 10
        Margins.Top = 10
        Margins.Right = 10
        Margins.Bottom = 10
        Align = alBottom
        Caption = 'Align = alBottom'
        TabOrder = 0
      end
    end
    object Page1: TZarelAnimationPanelTabsheet
      AlignWithMargins = True
      Left = 26
      Top = 29
      Width = 151
      Height = 603
      Margins.Left = 0
      Margins.Top = 29
      Margins.Bottom = 2
      Align = alClient
      Color = 15528952
      Taborder = 2
      Border = 1
      BorderColor = 10132122
      AnimationPanel = AnimationPanel1
      Caption = 'Seite 1'
      PageIndex = 0
      SavePageIndex = 0
      TabVisible = True
      object ZarelShapePanel1: TZarelShapePanel
        Left = 10
        Top = 9
        Width = 132
        Height = 80
        Color = 15528952
        Taborder = 0
        Border = 1
        BorderColor = 10132122
        object Label2: TLabel
          Left = 6
          Top = 4
          Width = 37
          Height = 13
          Caption = 'Caption'
        end
        object Edit1: TEdit
          Left = 6
          Top = 20
          Width = 121
          Height = 21
          TabOrder = 0
          Text = 'Edit1'
        end
        object Button1: TButton
          Left = 6
          Top = 47
          Width = 121
          Height = 25
          Caption = 'Setzen'
          TabOrder = 1
          OnClick = Button1Click
        end
      end
    end
  end
  object AnimationPanel2: TZarelAnimationPanel
    Left = 704
    Top = 0
    Width = 176
    Height = 634
    ActivePage = Page2
    Fixed = False
    TabIndex = 0
    TabStop = True
    Typ = apRight
    Updating = False
    object Page5: TZarelAnimationPanelTabsheet
      AlignWithMargins = True
      Left = 3
      Top = 29
      Width = 147
      Height = 603
      Margins.Top = 29
      Margins.Right = 0
      Margins.Bottom = 2
      Align = alClient
      Color = 15528952
      Taborder = 3
      Border = 1
      BorderColor = 10132122
      AnimationPanel = AnimationPanel2
      Caption = 'Seite 2'
      PageIndex = 1
      SavePageIndex = 1
      TabVisible = True
    end
    object Page2: TZarelAnimationPanelTabsheet
      AlignWithMargins = True
      Left = 3
      Top = 29
      Width = 147
      Height = 603
      Margins.Top = 29
      Margins.Right = 0
      Margins.Bottom = 2
      Align = alClient
      Color = 15528952
      Taborder = 2
      Border = 1
      BorderColor = 10132122
      AnimationPanel = AnimationPanel2
      Caption = 'Seite 1'
      PageIndex = 0
      SavePageIndex = 0
      TabVisible = True
    end
  end
end
