object Form2: TForm2
  ClientWidth = 300
  object Label1: TLabel
    Left = 1
    Width = 2147483647
    Caption = 'Label1'
  end
end
