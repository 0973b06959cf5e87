object ZarelAnimationPanelImages: TZarelAnimationPanelImages
  OldCreateOrder = False
  Height = 150
  Width = 215
  object ListPinBtns: TImageList
    Height = 19
    Width = 76
    Left = 24
    Top = 24
    Bitmap = (
      'pins/pin-unpinned.png'
      'pins/pin-pinned.png')
  end
end
