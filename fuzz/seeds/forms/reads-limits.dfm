object Form2: TForm2
  Left = -65536
  Top = 65536
  ClientWidth = 640
  ClientHeight = 480
  Font.Height = -8192
  OnCreate = FormCreate
  object Label1: TLabel
    Left = 65536
    Top = -65536
    Width = 65536
    Height = -65536
    AutoSize = False
    Caption = 'Ag'
    Font.Size = 6144
    Tag = -0
  end
  object Panel2: TPanel
    Align = alLeft
    Width = -65536
    AlignWithMargins = True
    Margins.Left = -65536
    Margins.Top = 65536
    Margins.Right = 65536
    Margins.Bottom = -65536
    OnResize = Panel2Resize
  end
  object Shape1: TZarelShapePanel
    Width = 65536
    Height = 65536
    Border = 0
  end
  object Shape2: TZarelShapePanel
    Width = 300
    Height = 200
    Border = 65536
  end
  object Image1: TImage32
    Align = alClient
    Bitmap.Resource = 'pictures/breakwater.png'
    Scale = 1E308
    ScaleMode = smScale
  end
end
