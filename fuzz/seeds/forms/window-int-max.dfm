object Form2: TForm2
  ClientWidth = 2147483647
  ClientHeight = 2147483648
  Caption = 'Form2'
end
