object Form2: TForm2
  object Shape1: TZarelShapePanel
    Width = 2147483647
    Border = 0
  end
  object Shape2: TZarelShapePanel
    Border = 2147483647
  end
end
