object Form2: TForm2
  Tag = -0
  object Image1: TImage32
    Scale = -0.0
    Tag = $7FFFFFFF
  end
  object Image2: TImage32
    Scale = 9e999999999
    Tag = 18446744073709551616
  end
end
