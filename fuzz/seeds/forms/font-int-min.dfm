object Form2: TForm2
  Font.Height = -2147483648
  Font.Size = -9223372036854775808
  object Label1: TLabel
    Font.Height = 9223372036854775807
    Caption = 'Ag'
  end
end
