object Form2: TForm2
  ClientWidth = 300
  object Panel2: TPanel
    Align = alLeft
    Width = -2147483648
    Margins.Left = -2147483649
    object Panel3: TPanel
      Align = alClient
    end
  end
end
